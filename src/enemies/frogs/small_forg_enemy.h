// A small frog that the robot boss flings into the fight: it flies out on two impulses, passes
// up through platforms while rising, lands, then hops and bites like a small melee enemy.
#pragma once

#include "enemies/shared/ground_enemy.h"
#include "engine/physics/collider2d.h"

namespace eng {
class Collider;
}

namespace game {

class SmallForgEnemy final : public GroundEnemy {
 public:
  static void Describe(eng::Type<SmallForgEnemy>& type);
  /// Its pool name.
  static constexpr const char* kPoolName = "SmallForgEnemy";
  /// Rising faster than this (units/s) it is a trigger, so it passes up through platforms.
  static constexpr float kPassUpSpeed = 20;

  void Attack() override { BaseEnemy::Attack(); }
  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;
  void Move() override;
  /// The base rebirth, and a new pair of launch impulses: every reset flings it again.
  void Reinit() override;
  void Anim_Call_Attack() override;
  /// The boss's end of all frogs: health 0, the ordinary death on its next frame.
  void BeAutoDie() { curHp = 0; }

  // Launch impulse bounds, mass × units/s, set by whoever throws it.
  float minPowerY = 0, maxPowerY = 0, minPowerX = 0, maxPowerX = 0;
  bool isGround = false;  ///< Landed since its last reset.

 protected:
  void OnStart() override {}  // no first move: it is in the air
  void OnUpdate() override;
  void AttackPlayer() override;
  void Anim_Die(int pVector) override { BaseEnemy::Anim_Die(pVector); }
  void OnCollisionEnter(const eng::Collision& c) override;

 private:
  void Pose(const char* flag);

  eng::Ref<eng::Collider> coll;
};

}  // namespace game
