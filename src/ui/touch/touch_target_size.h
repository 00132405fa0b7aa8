// A control a finger must hit on a phone (the pause button, the Missions and Bag pills, the
// medicine heart...): on touch platforms it grows its object, about its pivot, until the shorter
// side of its rectangle covers at least minDp density-independent pixels of the screen, however
// dense the screen is. The layout's own size is kept where it is already large enough, and the
// desktop's mouse needs nothing of it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace game {

/// A shown control under a screen canvas that takes a finger (a graphic that takes pointers and
/// answers a press or a click), with its box on the screen.
struct TouchTarget {
  eng::GameObject* control = nullptr;
  std::string path;         ///< Below the root it was looked for under.
  /// Window pixels, origin at the bottom left: its own rectangle and those of the graphics below
  /// it that take a finger for it (answering nothing themselves).
  eng::Vec2 min{0, 0}, max{0, 0};
  float shortDp = 0;        ///< The box's shorter side in dp.
};
/// Every touch target under `root` (itself included), in the order of the tree.
std::vector<TouchTarget> TouchTargetsUnder(eng::GameObject& root);

class TouchTargetSize final : public eng::Component {
 public:
  static constexpr float kFingerDp = 48;  ///< What a fingertip needs.
  static void Describe(eng::Type<TouchTargetSize>& type);

  void OnStart() override;
  void OnUpdate() override;
  /// Grows (or gives back) the scale for the screen as it is now.
  void Fit();
  /// The scale Fit gives a control whose rectangle's shorter side spans `sidePixels` at the layout's
  /// own scale, on a screen of `pixelsPerDp`: at least 1, so a control is never shrunk.
  static float GrowthFor(float sidePixels, float pixelsPerDp, float minDp);

  float minDp = kFingerDp;
  /// Layout units the object moves by on a touch platform, where a grown neighbour (or its own
  /// grown box) needs the room; the desktop keeps the layout's own place.
  eng::Vec2 touchShift{0, 0};

 private:
  eng::Vec3 layoutScale_{1, 1, 1};
  bool started_ = false;
};

}  // namespace game
