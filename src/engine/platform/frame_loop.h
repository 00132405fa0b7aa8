// Paces a world's fixed frames against the wall clock: logic runs at the target rate whatever the
// display does, catching up a few frames at most after a stall, so speed never follows vsync.
#pragma once

#include "engine/core/world.h"

#include <functional>

namespace eng {

class FrameLoop {
 public:
  static constexpr int kMaxCatchUp = 4;  ///< Frames run at most per wake; beyond that, time is dropped.

  explicit FrameLoop(World& world) : world_(world) {}
  /// Runs until `keepGoing` says no. `beforeFrame` pumps input into the world; `present` shows the
  /// last drawn frame. Headless (`paced` false) runs frames back to back.
  void Run(const std::function<bool()>& keepGoing, const std::function<void()>& beforeFrame,
           const std::function<void()>& present, bool paced);
  /// Runs exactly `frames` frames back to back.
  void RunFrames(int frames, const std::function<void()>& beforeFrame = {});

 private:
  World& world_;
};

}  // namespace eng
