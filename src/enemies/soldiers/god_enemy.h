// A gunman who stands still for his whole shooting clip and fires once, on its striking frame.
#pragma once

#include "enemies/shared/ground_enemy.h"

namespace game {

class GodEnemy final : public GroundEnemy {
 public:
  static void Describe(eng::Type<GodEnemy>& type);

  void Attack() override { BaseEnemy::Attack(); }
  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;
  void Move() override;
  void Reinit() override;
  /// The shooting clip's striking frame: the shot.
  void Anim_Call_Attack() override;

  // Clip events.
  void FireAnim();
  void FireAnimOver();
  /// The end of the clip: walking again.
  void PlayMoveAnim();

  bool attacking() const { return is_attacking; }

  eng::TemplatePath bulletTemplate;  ///< A GodEnemyBullet, copied fresh for every shot.

 protected:
  void OnStart() override { Reinit(); }
  void OnUpdate() override;
  void AttackPlayer() override;
  void Anim_Die(int pVector) override { BaseEnemy::Anim_Die(pVector); }

 private:
  /// His own patrol beside the base's, which the base movement still reaches.
  void GodPatrol();
  void Pose(const char* flag);

  bool is_attacking = false;  ///< From the attack start to PlayMoveAnim: he stands.
};

}  // namespace game
