// A ground snake that slithers like a walker and, in reach, spits a gob of venom in an arc.
#pragma once

#include "enemies/shared/ground_enemy.h"

namespace game {

class SnakeEnemy final : public GroundEnemy {
 public:
  static void Describe(eng::Type<SnakeEnemy>& type);

  void Attack() override { BaseEnemy::Attack(); }
  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;
  void Move() override;
  void Reinit() override;
  /// The spitting frame.
  void Anim_Call_Attack() override;

  eng::TemplatePath bulletTemplate;  ///< The spit (a SnakeBullet on a body), copied fresh.
  float throwForce = 0;              ///< Launch speed forward and up, units/s each.

 protected:
  void OnStart() override { Reinit(); }
  void OnUpdate() override;
  void AttackPlayer() override;
  void Anim_Die(int) override { BaseEnemy::Die(0); }  // no push

 private:
  void Pose(const char* flag);
};

}  // namespace game
