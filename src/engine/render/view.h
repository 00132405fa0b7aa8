// What the camera shows: a world rectangle 250 units high and as wide as the window's aspect,
// mapped onto the whole window. No view is wider than 470 units, so that enemies made 240 from its
// centre stay out of sight: a window wider than that aspect (a 20:9 phone) keeps the 470 and shows
// less height instead, never bars. Window pixels have their origin at the bottom left, as
// eng::Input reports them.
#pragma once

#include "engine/core/math.h"

namespace eng {

struct View {
  static constexpr float kDefaultHalfHeight = 125;  ///< World units: the view is 250 high.
  static constexpr float kMaxWidth = 470;           ///< World units; wider windows lose height.

  Vec2 center{0, 0};       ///< World units.
  float halfHeight = kDefaultHalfHeight;  ///< Below the camera's on windows wider than 470:250.
  float halfWidth = kDefaultHalfHeight;
  int windowWidth = 1, windowHeight = 1;  ///< Pixels.
  /// The drawn part of the window, pixels from the bottom left.
  float viewportX = 0, viewportY = 0, viewportW = 1, viewportH = 1;

  /// The view of a camera at `center` with half height `halfHeight` in a window of that size.
  static View Make(Vec2 center, float halfHeight, int windowWidth, int windowHeight);

  Vec2 min() const { return center - Vec2(halfWidth, halfHeight); }
  Vec2 max() const { return center + Vec2(halfWidth, halfHeight); }
  /// World units per window pixel.
  float unitsPerPixel() const { return 2 * halfHeight / viewportH; }

  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  /// Whether the world box [lo, hi] touches the view.
  bool Overlaps(Vec2 lo, Vec2 hi) const {
    const Vec2 a = min(), b = max();
    return hi.x >= a.x && lo.x <= b.x && hi.y >= a.y && lo.y <= b.y;
  }
};

}  // namespace eng
