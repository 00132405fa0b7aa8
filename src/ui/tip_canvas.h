// The floating tip: a short text, perhaps with a coin, that rises and disappears ("-10" over a
// repaired building, "Gold is not enough.").
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

#include <string>

namespace game {

class TipCanvas final : public eng::Component {
 public:
  static constexpr double kRestSeconds = 1;       ///< Game seconds the tip rests before it goes.
  static constexpr float kRestOfShowSeconds = 0.5f;  ///< Of the show time, kept off the rise.

  static void Describe(eng::Type<TipCanvas>& type);

  /// Writes the tip and lets it rise `moveDis` from where its creator put it (`startPos` does not
  /// move it). Game time runs again: a tip never waits on a stopped clock.
  void ShowTip(eng::Vec3 startPos, const std::string& words, eng::Color color, int fontSize, float showTime,
               bool isShowCoin, float moveDis);

  eng::Ref<eng::ui::Text> tipWord;
  eng::Ref<eng::GameObject> coinImg;
};

}  // namespace game
