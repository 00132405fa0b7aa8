// Fits the HUD canvas to the screen's shape: narrow screens keep the design width, wide ones
// the design height.
#pragma once

#include "engine/core/component.h"

namespace game {

class UIAutoScale final : public eng::Component {
 public:
  static constexpr float kWideAspect = 1.775f;  ///< Width over height from which the height is kept.
  static constexpr float kMatchWidth = 0, kMatchHeight = 1;

  static void Describe(eng::Type<UIAutoScale>&) {}

  /// The canvas scaler's match value for a screen of that size.
  static float MatchFor(int width, int height);

 protected:
  void OnStart() override;
};

}  // namespace game
