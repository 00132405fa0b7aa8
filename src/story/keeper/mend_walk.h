// The keeper's mend walk between two mend points under his health bar, shared by the keeper and
// his stand-alone copy: 3 s legs, a rest of 1 or 2 whole seconds at each end, strikes that lower
// the bar, and the failure pop-up when his health runs out.
#pragma once

#include "services/lang_text.h"
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/reflection.h"
#include "engine/ui/image.h"

#include <functional>

namespace game {

/// A mixin of the walking component, which calls Bind in its creation hook.
class MendWalk {
 public:
  static constexpr double kLegSeconds = 3;
  static constexpr int kShortestRest = 1, kLongestRest = 2;  ///< Whole seconds.
  static constexpr const char* kRunState = "run_tool";
  static constexpr const char* kMendState = "mend";
  static constexpr const char* kStandState = "stand_empty";
  /// The failure pop-up's words, in the player's language (Chinese for an unknown one).
  static const LangText kFailureText;

  float hp = 0;
  float curHp = 0;
  eng::Ref<eng::ui::Image> hpBar;  ///< The fill; its parent is the bar shown and hidden.
  float mendLeftPosX = 0, mendRightPosX = 0;
  eng::TemplatePath tipLayerPrefab;  ///< The failure pop-up (TipLayer).

  template <class T>
  static void DescribeMend(eng::Type<T>& type) {
    type.Field("hp", &T::hp)
        .Field("curHp", &T::curHp)
        .Field("hpBar", &T::hpBar)
        .Field("mendLeftPosX", &T::mendLeftPosX)
        .Field("mendRightPosX", &T::mendRightPosX)
        .Field("tipLayerPrefab", &T::tipLayerPrefab)
        .Action("MoveToLeft", &T::MoveToLeft)
        .Action("MoveToRight", &T::MoveToRight)
        .Action("DelayTime", &T::DelayTime);
  }

  void Bind(eng::Component& owner, eng::Ref<eng::Animator> animator);
  void MoveToLeft();
  void MoveToRight();
  void DelayTime();
  /// Cancels the walk's tweens and rests.
  void StopWalk();
  /// Lowers his health; true when it has run out.
  bool Strike(float attNum);
  void ShowBar(bool shown);
  /// Stops the screen-edge spawner, pauses and shows the failure pop-up, whose closing runs
  /// `close` when given.
  void Fail(std::function<void()> close);
  void PlayState(const char* state);
  /// The last rest drawn, in seconds.
  int lastRest() const { return lastRest_; }

 private:
  void Leg(float toX, bool facingRight);

  eng::Ref<eng::Component> owner_;
  eng::Ref<eng::Animator> animator_;
  bool facingRight_ = false;
  int lastRest_ = 0;
};

}  // namespace game
