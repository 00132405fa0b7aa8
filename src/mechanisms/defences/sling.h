// The sling: a rebuildable defence (20 gold) that lobs a ball at enemies in its box every
// `fireRate` s without turning: a stone ball at level 1, a fire ball at level 2, nothing at
// level 3 (its animations have three levels: "stand_N", "attack_N", "die_N"). The attack clip's
// throwing frame calls FireBall.
#pragma once

#include "mechanisms/defences/build_base.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class BuildSling final : public BuildBase {
 public:
  static constexpr int kRebuildGold = 20;
  static void Describe(eng::Type<BuildSling>& type);

  void AttackEnemy() override;
  /// Throws one ball of its level from `startPos`.
  void FireBall();

  eng::TemplatePath stoneBallPrefab, fireBallPrefab;
  eng::Vec2 forcePower{60, 120};  ///< Sideways and upward impulse of each ball.
  int moveVector = 1;             ///< 1 throws right, -1 left.

 protected:
  int Cost() const override { return kRebuildGold; }
  float ReachTop() const override { return 40; }
  bool ReachWantsPlayerTag() const override { return true; }
  /// Only the prompt and the bar: the animator stays in its entry state, the collider on.
  void StartLook(const BuilderData&) override {}
  void ShowFallen() override;
  void ShowStanding() override;

 private:
  /// "stand_", "attack_" or "die_" with its level; none for a level without such a state.
  void PlayLevelState(const char* prefix);
};

/// A sling's ball: thrown by two impulses, it hurts the first enemy it touches and bursts on it,
/// on ground and on bullet walls; it flies on past anything else.
class SlingStoneBullet final : public eng::Component {
 public:
  static void Describe(eng::Type<SlingStoneBullet>& type);

  void Reset(eng::Vec3 pos, eng::Vec2 forcePower, int mv, int aNum);
  void OnTriggerEnter(eng::Collider& other) override;

  eng::TemplatePath explodePrefab;
  int attackNum = 0;
  int moveVector = 1;

 private:
  void Burst();
  eng::Ref<eng::Rigidbody2D> rbody_;
  bool burst_ = false;
};

}  // namespace game
