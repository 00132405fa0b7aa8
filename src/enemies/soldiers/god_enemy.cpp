// The gunman: one aimed shot per clip, standing from the aim to the end of the clip.
#include "enemies/soldiers/god_enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"

namespace game {

namespace {
constexpr const char* kMove = "is_move";
constexpr const char* kReady = "is_ready_attack";
constexpr const char* kAttack = "is_attack";
constexpr const char* kOver = "is_attack_over";
}  // namespace

void GodEnemy::Describe(eng::Type<GodEnemy>& type) {
  type.Base<GroundEnemy>()
      .Field("bulletTemplate", &GodEnemy::bulletTemplate)
      .Action("FireAnim", &GodEnemy::FireAnim)
      .Action("FireAnimOver", &GodEnemy::FireAnimOver)
      .Action("PlayMoveAnim", &GodEnemy::PlayMoveAnim);
}

void GodEnemy::Pose(const char* flag) { RaiseOnly({kMove, kReady, kAttack, kOver}, flag); }
void GodEnemy::FireAnim() { Pose(kAttack); }
void GodEnemy::FireAnimOver() { Pose(kOver); }
void GodEnemy::PlayMoveAnim() {
  Pose(kMove);
  is_attacking = false;
}

void GodEnemy::Reinit() {
  BaseEnemy::Reinit();
  is_attacking = false;  // a clip cut short by death must not keep the reborn one standing
  if (animator()) animator()->speed = 1;
  Pose(kMove);
}

void GodEnemy::OnUpdate() {
  if (paused) {
    StopMoving();
    return;
  }
  if (!alive()) {
    if (!startDie) Anim_Die(0);
    return;
  }
  if (is_radomMove)
    GodPatrol();
  else
    BaseEnemy::OnUpdate();
}

void GodEnemy::GodPatrol() {
  if (is_attacking) {
    curMoveSpeed = 0;
    return;
  }
  Pose(kMove);
  BaseEnemy::RandomMove();
}

void GodEnemy::AttackPlayer() {
  if (!isCanBeAttack || now() - startAttackTime <= attackRate) return;
  startAttackTime = now();
  is_attacking = true;
  Pose(kReady);
}

void GodEnemy::Anim_Call_Attack() { FireGodBullet(bulletTemplate); }

void GodEnemy::Move() {
  if (is_attacking) curMoveSpeed = 0;
  BaseEnemy::Move();  // still turns to follow the hero
}

void GodEnemy::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) {
  TakeHit(attNum, hitPoint, scaleX, pVector, {});
}

}  // namespace game
