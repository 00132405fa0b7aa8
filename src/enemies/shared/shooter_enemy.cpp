// The ground shooters' shared frame, rebirth, hit and shot.
#include "enemies/shared/shooter_enemy.h"

#include "engine/animation/animator.h"

namespace game {

// Steers a ground shooter each frame to its patrol or the base's chase, with ShowWalking as the
// hook by which a kind picks its clip.
void ShooterEnemy::Describe(eng::Type<ShooterEnemy>& type) {
  type.Base<GroundEnemy>().Field("bulletTemplate", &ShooterEnemy::bulletTemplate);
}

void ShooterEnemy::Reinit() {
  BaseEnemy::Reinit();
  if (animator()) animator()->speed = 1;
  ShowWalking();
}

void ShooterEnemy::OnUpdate() {
  if (HeldOrDying()) return;
  if (is_radomMove)
    Patrol();
  else
    BaseEnemy::OnUpdate();
}

void ShooterEnemy::Patrol() {
  ShowWalking();
  BaseEnemy::RandomMove();
}

void ShooterEnemy::Move() {
  BaseEnemy::Move();
  // Tested after the base has moved, so a shooter at speed 0 keeps its aiming clip.
  if (curMoveSpeed > 0) ShowWalking();
}

void ShooterEnemy::Shoot(float range) {
  FireGodBullet(bulletTemplate, range);
  FlashMuzzle(fireEffect, effectPos);
}

void ShooterEnemy::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) {
  TakeHit(attNum, hitPoint, scaleX, pVector, {});
}

}  // namespace game
