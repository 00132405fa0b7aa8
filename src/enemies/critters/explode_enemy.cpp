// The exploder: a walk, and a blast that shakes the camera and hurts all around.
#include "enemies/critters/explode_enemy.h"

#include "enemies/enemy_strike.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/sound_manager.h"

namespace game {

namespace {
constexpr const char* kBlastSound = "showlei_baozha";
constexpr const char* kAttackState = "attack";
}  // namespace

void ExplodeEnemy::Describe(eng::Type<ExplodeEnemy>& type) { type.Base<GroundEnemy>(); }

void ExplodeEnemy::Reinit() {
  BaseEnemy::Reinit();
  if (animator()) animator()->speed = 1;
}

void ExplodeEnemy::OnUpdate() {
  if (HeldOrDying()) return;
  if (InState(kAttackState)) {
    StopMoving();
    return;
  }
  PatrolOrChase();
}

void ExplodeEnemy::AttackPlayer() {
  if (isCanBeAttack && !startDie) Anim_Die(0);  // no attack interval: at once
}

void ExplodeEnemy::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) {
  TakeHit(attNum, hitPoint, scaleX, pVector, {.killing = KillingHit::NextFrame});
}

void ExplodeEnemy::Anim_Die(int pVector) {
  if (startDie) return;  // one blast
  PlaySoundEffect(kBlastSound);
  EventService::Instance().GetEvent<ShowLeiShakeEvent>().Publish();
  const eng::Vec2 at = position2();
  // Once per collider: a target with two colliders in the blast is hurt twice.
  for (eng::Collider* c :
       eng::Physics2D::Of(world()).OverlapCircleAll(at, kBlastRadius, eng::Layers::Mask({"player"}))) {
    StrikeTarget(c->bodyObject(), attackNum);
  }
  BaseEnemy::Anim_Die(pVector);
}

}  // namespace game
