// The gunman: one aimed shot per clip, standing from the aim to the end of the clip.
#include "enemies/soldiers/god_enemy.h"

namespace game {

void GodEnemy::AttackPlayer() {
  if (!isCanBeAttack || now() - startAttackTime <= attackRate) return;
  startAttackTime = now();
  is_attacking = true;
  Pose(kReady);
}

void GodEnemy::Move() {
  if (is_attacking) curMoveSpeed = 0;
  BaseEnemy::Move();
}

}  // namespace game
