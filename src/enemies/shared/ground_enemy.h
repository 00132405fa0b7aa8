// The steps that the shooting, crawling and hopping ground enemies share on top of BaseEnemy:
// the walker's way of taking a hit, flags of which exactly one is raised, fresh copies of
// bullets and effects, and the muzzle flash.
#pragma once

#include "enemies/base_enemy.h"

#include <initializer_list>
#include <string_view>

namespace game {

class GroundEnemy : public BaseEnemy {
 public:
  static void Describe(eng::Type<GroundEnemy>& type);

 protected:
  /// How a kind's hit differs from the walker's.
  enum class HitBlood { Pooled, Fresh, None };
  enum class KillingHit {
    EndsAtOnceWithPush,  ///< A bullet (push ±1) ends it in the call; blades, bombs, fire next frame.
    NextFrame,           ///< Always lies at 0 health until its next unpaused frame.
  };
  struct HitStyle {
    HitBlood blood = HitBlood::Pooled;
    KillingHit killing = KillingHit::EndsAtOnceWithPush;
    bool flinches = true;  ///< The red flash (only while the object is still out).
  };
  /// The melee walker's hit: blood at the hit point turned to the hitter, health down, laid down
  /// at 0, and with a push the death at once.
  void TakeHit(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector, const HitStyle& style);

  /// The head of a kind's own frame: a paused body stops, one at 0 health starts its death (once);
  /// true when either ends the frame.
  bool HeldOrDying();

  /// Raises `chosen` and lowers every other flag of `flags` on the animator.
  void RaiseOnly(std::initializer_list<const char*> flags, std::string_view chosen);
  bool InState(std::string_view state) const;

  /// A fresh copy (not pooled) of `what` at `at` keeping its own depth; null when unset.
  eng::GameObject* Fresh(const eng::TemplatePath& what, eng::Vec2 at);
  /// A fresh bullet at `hit_start` fired along moveVector with attackNum; `distance` > 0
  /// replaces the bullet's own range first.
  void FireGodBullet(const eng::TemplatePath& bullet, float distance = 0);
  /// The muzzle flash beside the shooter: its parent, scale and turn, at `muzzle`, picture
  /// mirrored.
  void FlashMuzzle(const eng::TemplatePath& flash, const eng::Ref<eng::GameObject>& muzzle);
  eng::Vec2 reachStart() const { return PointOf(reachStart_); }
  eng::Vec2 reachEnd() const { return PointOf(reachEnd_); }
  eng::Vec2 PointOf(const eng::Ref<eng::GameObject>& point) const;
  double now() const;

  void OnCreate() override;

 private:
  // The reach line's ends, the template's child points (BaseEnemy keeps its own references).
  static constexpr const char* kReachStart = "hit_start";
  static constexpr const char* kReachEnd = "hit_end";
  eng::Ref<eng::GameObject> reachStart_, reachEnd_;
};

}  // namespace game
