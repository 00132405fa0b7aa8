// The shell: thrown on enable, returned after its live time.
#include "player/effects/bullet_drop.h"

#include "engine/content/pool.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "services/sound_manager.h"

namespace game {

// Throws a pooled shell on enable, with a random turn and a fixed velocity, and despawns it once
// liveTime has passed. Reset only plays the sound; motion and timer do not depend on it.
void BulletDrop::Describe(eng::Type<BulletDrop>& type) {
  type.Field("liveTime", &BulletDrop::liveTime).Field("force", &BulletDrop::force).Action("Recyle", &BulletDrop::Recyle);
}

void BulletDrop::OnEnable() {
  startTime = world().time().time;
  // Range leaves out its upper bound, hence the + 1: -1 can still come up.
  transform().SetRotation(static_cast<float>(world().random().Range(kLowestTurn, kHighestTurn + 1)));
  if (auto* body = gameObject().GetComponent<eng::Rigidbody2D>()) body->SetVelocity(force);
}

void BulletDrop::Reset() {
  PlaySoundEffect(kShellSound);
}

void BulletDrop::OnUpdate() {
  if (world().time().time - startTime > liveTime) Recyle();
}

void BulletDrop::Recyle() { world().Service<eng::Pool>().Despawn(&gameObject()); }

}  // namespace game
