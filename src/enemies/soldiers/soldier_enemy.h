// A rifleman who walks like the melee walkers but stops to shoot with a muzzle flash: on his
// attack timer and again at every striking frame of his shooting clip.
#pragma once

#include "enemies/shared/ground_enemy.h"

namespace game {

class SoldierEnemy final : public GroundEnemy {
 public:
  static void Describe(eng::Type<SoldierEnemy>& type);

  void Attack() override { BaseEnemy::Attack(); }
  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;
  void Move() override;
  void Reinit() override;
  /// The shooting clip's striking frame: one more shot.
  void Anim_Call_Attack() override;

  // Clip events.
  void FireAnim();
  void FireAnimOver();
  void PlayMoveAnim();

  eng::TemplatePath bulletTemplate;  ///< A GodEnemyBullet, copied fresh for every shot.
  eng::TemplatePath fireEffect;      ///< The muzzle flash.
  eng::Ref<eng::GameObject> effectPos;  ///< The muzzle.

 protected:
  void OnStart() override { Reinit(); }
  void OnUpdate() override;
  void AttackPlayer() override;
  void Anim_Die(int pVector) override { BaseEnemy::Anim_Die(pVector); }

 private:
  /// His own patrol beside the base's, which the base movement still reaches.
  void SoldierPatrol();
  void Fire();
  void Pose(const char* flag);

  bool is_attacking = false;  ///< Only ever cleared: the soldier never holds still for a clip.
};

}  // namespace game
