// A walker strapped with explosives: it blows itself up as soon as the hero is on its reach
// line, and also on its next frame after being killed. The blast is its death: coins and a kill.
#pragma once

#include "enemies/shared/ground_enemy.h"

namespace game {

class ExplodeEnemy final : public GroundEnemy {
 public:
  static void Describe(eng::Type<ExplodeEnemy>& type);
  static constexpr float kBlastRadius = 40;  ///< Units around it that the blast reaches.

  void Attack() override { BaseEnemy::Attack(); }
  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;
  void Move() override { BaseEnemy::Move(); }
  void Reinit() override;

 protected:
  void OnStart() override { Reinit(); }
  void OnUpdate() override;
  void AttackPlayer() override;
  /// The blast, then the normal death.
  void Anim_Die(int pVector) override;
};

}  // namespace game
