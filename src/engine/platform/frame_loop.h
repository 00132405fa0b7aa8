// Paces a world's fixed frames against the wall clock: logic runs at the target rate whatever the
// display does, catching up a few frames at most after a stall, so speed never follows vsync.
// Only the last frame of a catch-up draws, since only it is shown: a slow draw then costs one
// draw per shown frame, and the game keeps real time whenever the logic alone fits.
#pragma once

#include "engine/core/world.h"

#include <functional>

namespace eng {

class FrameLoop {
 public:
  static constexpr int kMaxCatchUp = 4;  ///< Frames run at most per wake; beyond that, time is dropped.

  explicit FrameLoop(World& world);
  /// Runs until `keepGoing` says no. `beforeFrame` pumps input into the world; `present` shows the
  /// last drawn frame. Headless (`paced` false) runs frames back to back, each drawn.
  void Run(const std::function<bool()>& keepGoing, const std::function<void()>& beforeFrame,
           const std::function<void()>& present, bool paced);
  /// Runs exactly `frames` frames back to back.
  void RunFrames(int frames, const std::function<void()>& beforeFrame = {});
  /// How the paced loop waits `seconds` for the next frame (a thread sleep by default); a test with
  /// a manual wall clock moves the clock instead.
  void SetSleep(std::function<void(double seconds)> sleep) { sleep_ = std::move(sleep); }

 private:
  World& world_;
  std::function<void(double)> sleep_;
};

}  // namespace eng
