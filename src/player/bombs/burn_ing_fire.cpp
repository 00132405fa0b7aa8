// The fire patches, their holder and the pooled explosion picture.
#include "player/bombs/burn_ing_fire.h"

#include "engine/content/pool.h"
#include "engine/core/layers.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "player/i_enemy.h"

namespace game {

void BurnIngFire::Describe(eng::Type<BurnIngFire>& type) {
  type.Field("burnTime", &BurnIngFire::burnTime)
      .Field("hurtRate", &BurnIngFire::hurtRate)
      .Field("pointA", &BurnIngFire::pointA)
      .Field("pointB", &BurnIngFire::pointB)
      .Action("AnimcaCallBurnLoop", &BurnIngFire::AnimcaCallBurnLoop)
      .Action("AnimaCallBurnDisAppear", &BurnIngFire::AnimaCallBurnDisAppear)
      .Action("BurnningOver", &BurnIngFire::BurnningOver);
}

void BurnIngFire::OnStart() {
  animator.Reset(gameObject().GetComponent<eng::Animator>());
  // A random speed for each patch keeps neighbouring flames from moving in step.
  if (animator) animator->speed = world().random().Range(kSlowestFlicker, kFastestFlicker);
  Play("Start");
  // Both clocks start together, so the first burn comes only after a full hurtRate.
  startTime = startHurtTime = world().time().time;
  isOver_ = false;
  coll2d.Reset(gameObject().GetComponent<eng::Collider>());
  rbody.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
}

void BurnIngFire::OnUpdate() {
  const double now = world().time().time;
  // Not tied to isOver_: the patch goes on burning while it fades, until BurnningOver destroys it.
  // With the defaults that is fewer than 20 burns in the 4 s before the fade.
  if (now - startHurtTime > hurtRate) Burn();
  if (now - startTime > burnTime && !isOver_) {
    // Keeps the fading clip from being restarted on every later frame.
    isOver_ = true;
    Play("DisAppear");
  }
}

void BurnIngFire::Burn() {
  // Reset before the corner test, so a patch lacking a corner also waits a full hurtRate before
  // trying again.
  startHurtTime = world().time().time;
  if (!pointA || !pointB) return;
  const eng::Vec3 a = pointA->transform().position(), b = pointB->transform().position();
  const auto found =
      eng::Physics2D::Of(world()).OverlapAreaAll({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({"enemy", "boss", "player"}));
  // Being in the layer mask is not enough: a collider's own object must carry IEnemy to be hurt,
  // and that goes for the player layer too.
  for (eng::Collider* collider : found)
    if (auto* enemy = collider->gameObject().GetComponent<IEnemy>()) enemy->BeAttack(kBurnDamage, {0, 0}, 0, 0);
}

void BurnIngFire::OnTriggerEnter(eng::Collider& other) {
  const std::string tag = eng::ToLower(other.gameObject().tag());
  if (tag != "ground" && tag != "bulletwall") return;
  // Stays where it landed.
  if (coll2d) coll2d->SetEnabled(false);
  // With its collider off nothing would hold the patch up, so it must also stop being moved by
  // gravity. Burning is unaffected, because Burn searches the area between the two points and does
  // not use this collider.
  if (rbody) rbody->SetIsKinematic(true);
}

void BurnIngFire::Play(std::string_view state) {
  if (animator) animator->Play(state);
}

void BurnIngFire::AnimcaCallBurnLoop() { Play("Idel"); }
void BurnIngFire::AnimaCallBurnDisAppear() { Play("DisAppear"); }
// The fading clip does not remove the patch by itself; this call does, and it is what lets the
// holder go.
void BurnIngFire::BurnningOver() { world().Destroy(&gameObject()); }

// The holder goes once no living child is left, so one that never had children goes on its first
// update.
void BurnIngContiner::OnUpdate() {
  // Destroyed children still count until the frame's end, so count the ones not on their way out.
  for (const auto& child : gameObject().children())
    if (!child->isDestroyPending()) return;
  world().Destroy(&gameObject());
}

void BombEffect::Describe(eng::Type<BombEffect>& type) { type.Action("PlayOver", &BombEffect::PlayOver); }

// Handed back for reuse and not destroyed, as LeaveEffect takes effects from the same pool
// service.
void BombEffect::PlayOver() { world().Service<eng::Pool>().Despawn(&gameObject()); }

}  // namespace game
