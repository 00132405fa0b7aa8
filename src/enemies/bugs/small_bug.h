// A small crawling bug, dropped or thrown into the fight: it lands, patrols or chases along one
// level line of sight and bites what is in reach. Some of the bug boss's bugs are eatable: they
// look for the boss instead of the hero and walk to it, to be eaten.
#pragma once

#include "enemies/shared/ground_enemy.h"
#include "services/anim_flags.h"

namespace game {

class SmallBug final : public GroundEnemy {
 public:
  static void Describe(eng::Type<SmallBug>& type);
  /// Its pool name; the bug boss eats objects whose name contains it.
  static constexpr const char* kPoolName = "smallbug";
  /// Draws at or above this (from 0 to 1) make a boss-reset bug eatable: 40 %.
  static constexpr float kEatableDraw = 0.6f;

  void Attack() override { BaseEnemy::Attack(); }
  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;
  void Move() override;
  void Anim_Call_Attack() override;
  /// The bug's own reset beside the base's (which it does not replace): the hive passes true
  /// (never eatable), the bug boss false (eatable 40 % of the time, and eatable stays eatable).
  using BaseEnemy::Reinit;
  void Reinit(bool isRandom);
  /// Eaten by the boss: back to the pool at once, with nothing given.
  void BeEat() { Anim_Call_Die(); }
  /// The drop clip's end: walking.
  void CallMove() { Pose(kIsMove); }

  bool isBeEatBug = false;  ///< Seeks the bug boss on the layer "boss" instead of the hero.

 protected:
  void OnEnable() override;
  /// No first move (it is still falling); a bug placed in a scene, which no dropper has reborn,
  /// is given its life here.
  void OnStart() override;
  void OnUpdate() override;
  eng::GameObject* SearchPlayer() override;
  void AttackPlayer() override;
  void Anim_Die(int pVector) override;

 private:
  void Pose(const char* flag);
  /// Faces the boss (eatable) or the hero, with no dead zone; nothing without a target.
  void SetBugDirection();

  eng::Ref<eng::GameObject> hero_;
};

}  // namespace game
