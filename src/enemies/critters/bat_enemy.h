// A bat that creeps along a ledge and looks only below itself, down to 80 units; it bites what
// comes under it, and dies by its own clip, whose end gives the coins and the kill.
#pragma once

#include "enemies/shared/ground_enemy.h"

namespace game {

class BatEnemy final : public GroundEnemy {
 public:
  static void Describe(eng::Type<BatEnemy>& type);
  static constexpr float kLookDown = 80;  ///< Units below itself that it sees.

  void Attack() override { BaseEnemy::Attack(); }
  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;
  void Move() override;
  void Reinit() override;
  void Anim_Call_Attack() override;
  /// The death clip's end: the base death (effect, coins, kill, back to the pool).
  void DeathClipOver() { BaseEnemy::Die(0); }

 protected:
  void OnStart() override { Reinit(); }
  void OnUpdate() override;
  eng::GameObject* SearchPlayer() override;
  void AttackPlayer() override;
  /// Only the death clip: the base frame calls it every frame while the bat lies at 0.
  void Anim_Die(int pVector) override;

 private:
  void Pose(const char* flag);
};

}  // namespace game
