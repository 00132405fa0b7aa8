// The rifleman: walk, aim, shoot on the timer and on the clip's frames, walk again.
#include "enemies/soldiers/soldier_enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"

namespace game {

namespace {
constexpr const char* kMove = "is_move";
constexpr const char* kReady = "is_ready_attack";
constexpr const char* kAttack = "is_attack";
constexpr const char* kOver = "is_attack_over";
}  // namespace

void SoldierEnemy::Describe(eng::Type<SoldierEnemy>& type) {
  type.Base<GroundEnemy>()
      .Field("bulletTemplate", &SoldierEnemy::bulletTemplate)
      .Field("fireEffect", &SoldierEnemy::fireEffect)
      .Field("effectPos", &SoldierEnemy::effectPos)
      .Action("FireAnim", &SoldierEnemy::FireAnim)
      .Action("FireAnimOver", &SoldierEnemy::FireAnimOver)
      .Action("PlayMoveAnim", &SoldierEnemy::PlayMoveAnim);
}

void SoldierEnemy::Pose(const char* flag) { RaiseOnly({kMove, kReady, kAttack, kOver}, flag); }
void SoldierEnemy::FireAnim() { Pose(kAttack); }
void SoldierEnemy::FireAnimOver() { Pose(kOver); }
void SoldierEnemy::PlayMoveAnim() {
  Pose(kMove);
  is_attacking = false;
}

void SoldierEnemy::Reinit() {
  BaseEnemy::Reinit();
  if (animator()) animator()->speed = 1;
  Pose(kMove);
}

void SoldierEnemy::OnUpdate() {
  if (paused) {
    StopMoving();
    return;
  }
  if (!alive()) {
    if (!startDie) Anim_Die(0);
    return;
  }
  if (is_radomMove)
    SoldierPatrol();
  else
    BaseEnemy::OnUpdate();
}

void SoldierEnemy::SoldierPatrol() {
  if (is_attacking) {
    curMoveSpeed = 0;
    return;
  }
  Pose(kMove);
  BaseEnemy::RandomMove();
}

void SoldierEnemy::AttackPlayer() {
  if (!isCanBeAttack) {
    is_attacking = false;
    FireAnimOver();
    return;
  }
  if (animator() && animator()->GetBool(kAttack))
    FireAnim();
  else
    Pose(kReady);
  if (now() - startAttackTime <= attackRate) return;
  startAttackTime = now();
  Fire();
}

void SoldierEnemy::Anim_Call_Attack() { Fire(); }

void SoldierEnemy::Move() {
  if (is_attacking) {
    curMoveSpeed = 0;
    return;
  }
  BaseEnemy::Move();
  if (curMoveSpeed > 0) Pose(kMove);
}

void SoldierEnemy::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) {
  TakeHit(attNum, hitPoint, scaleX, pVector, {});
}

void SoldierEnemy::Fire() {
  FireGodBullet(bulletTemplate);
  FlashMuzzle(fireEffect, effectPos);
}

}  // namespace game
