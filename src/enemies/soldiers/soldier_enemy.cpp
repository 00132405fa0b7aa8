// The rifleman: walk, aim, shoot on the timer and on the clip's frames, walk again.
#include "enemies/soldiers/soldier_enemy.h"

#include "engine/animation/animator.h"

namespace game {

void SoldierEnemy::Describe(eng::Type<SoldierEnemy>& type) { DescribeMuzzle(type.Base<FlagShooter>()); }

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
  Shoot();
}

}  // namespace game
