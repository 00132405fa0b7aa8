// The frame-rate read-out in the top left corner: frames counted over each second of the wall
// clock, green above 50, red at 40 or less, yellow between.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

#include <cstdint>

namespace game {

class ShowFps final : public eng::Component, public eng::ui::IGuiHandler {
 public:
  static constexpr int64_t kWindowMilliseconds = 1000;
  static constexpr int64_t kTicksPerMillisecond = 10000;  ///< Clock ticks are 100 ns.
  static constexpr int64_t kGoodFps = 50;  ///< Above: green.
  static constexpr int64_t kPoorFps = 40;  ///< At or below: red.

  static void Describe(eng::Type<ShowFps>& type) { type.Implements<eng::ui::IGuiHandler>(); }

  static int64_t TickToMilliSec(int64_t tick) { return tick / kTicksPerMillisecond; }
  static eng::Color ColorFor(int64_t fps);
  /// The last rate measured by any read-out of this world.
  int64_t lastFps() const;
  /// Counts one frame at `nowMs` milliseconds of the wall clock.
  void CountFrame(int64_t nowMs);

  void OnGui(eng::ui::UiSystem& ui) override;

 protected:
  void OnUpdate() override;

 private:
  int64_t mFrameCount = 0;
  int64_t mLastFrameTime = 0;  ///< Wall-clock milliseconds at the window's start; 0 before the first frame.
};

}  // namespace game
