// The scene-name banner shown when a level starts: fully visible for 2 s, then fading for 1 s,
// then gone, even while the game is paused.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween.h"
#include "engine/ui/text.h"
#include "services/pop_up_interfaces.h"

namespace game {

class SenceNameTip final : public eng::Component, public ISenceNameTip {
 public:
  static constexpr double kShowSeconds = 2;  ///< Game seconds before the fade begins.
  static constexpr double kFadeSeconds = 1;
  static constexpr float kBarGap = 8;  ///< Between the words and a boss bar above them, in the banner's units.

  static void Describe(eng::Type<SenceNameTip>& type);

  /// Only the words are used: place, colour, size and timing are the template's. Removes a boss
  /// health bar that is showing.
  void ShowSenceName(eng::Vec3 startPos, const std::string& words, eng::Color color, int fontSize,
                     float showTime) override;

  eng::Ref<eng::ui::Text> tipWord;
  bool isShow = false;  ///< The fade has begun.

 protected:
  void OnUpdate() override;

 private:
  /// Boss bars that join the HUD after the banner began (the snake pit's three) stay: the words
  /// move down below them rather than lie across one.
  void KeepClearOfBossBars();
  eng::Tween showTip;
  double startShowTime = 0;
};

}  // namespace game
