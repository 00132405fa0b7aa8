// The throw, the fuse and the shared steps of an explosion.
#include "player/bombs/base_bobm.h"

#include "engine/content/pool.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/sound_manager.h"

namespace game {

void BaseBobm::Describe(eng::Type<BaseBobm>& type) {
  type.Implements<IBomb>();
  type.Base<BaseItem>()
      .Field("attackNum", &BaseBobm::attackNum)
      .Field("durationTime", &BaseBobm::durationTime)
      .Field("poolName", &BaseBobm::poolName)
      .Field("force", &BaseBobm::force)
      .Field("bombRadius", &BaseBobm::bombRadius)
      .Action("Bobmed", &BaseBobm::Bobmed);
}

// Throw and UpdateFuse use the body found here, so the bomb must be enabled before it is thrown.
// exploded_ is not cleared, since a bomb is destroyed after its explosion.
void BaseBobm::OnEnable() {
  isBobmed = false;
  body_.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
}

void BaseBobm::Throw(int moveVector) {
  // Set before the body test, so the fuse runs even for a bomb without a body.
  startTime = world().time().time;
  if (!body_) return;
  // Facing turns only x: with the default force, 1 gives (80, 120) and −1 gives (−80, 120).
  body_->SetVelocity({static_cast<float>(moveVector) * force.x, force.y});
  body_->AddTorqueImpulse(kThrowTorque);
}

void BaseBobm::UpdateFuse() {
  if (paused || isBobmed) return;
  if (world().time().time - startTime <= durationTime) return;
  // Marked before Bobmed runs, so the fuse fires once. If it ran out during a pause, the bomb goes
  // off on the first update afterwards.
  isBobmed = true;
  if (body_) body_->SetVelocity({0, 0});
  Bobmed();
}

// Each Bobmed override must call this first and stop on false.
bool BaseBobm::BeginExplosion() {
  if (exploded_) return false;
  exploded_ = true;
  return true;
}

std::vector<eng::Collider*> BaseBobm::CollidersInBlast() {
  const eng::Vec3 at = transform().position();
  return eng::Physics2D::Of(world()).OverlapCircleAll({at.x, at.y}, bombRadius, eng::Layers::Mask({"enemy", "boss"}));
}

void BaseBobm::BlastAndShake() const {
  PlaySoundEffect(kBlastSound);
  EventService::Instance().GetEvent<ShowLeiShakeEvent>().Publish();
}

void BaseBobm::LeaveEffect(const std::string& effectPool) {
  // Spawned while the bomb still exists to give its position; an empty name leaves no effect.
  if (!effectPool.empty()) world().Service<eng::Pool>().Spawn(effectPool, transform().position());
  world().Destroy(&gameObject());
}

}  // namespace game
