// Frame figures for benchmarks: CPU time per frame and peak memory; for a window, process CPU and
// wall time per shown frame and the time from the process's start to its first frame.
#pragma once

#include <string>
#include <vector>

namespace playtest {

class FrameStats {
 public:
  void Begin();
  void End();
  /// "frames 600, cpu ms/frame median 0.12 p99 0.30 worst 1.10 (frame 7), peak memory 42 MB".
  std::string Summary() const;
  size_t frames() const { return samples_.size(); }

 private:
  double start_ = 0;
  std::vector<double> samples_;  ///< CPU milliseconds.
};

/// Shown frames of a window. Process CPU counts every thread (a GL driver that rasterises on the
/// CPU draws on threads of its own); the interval between two shows is what a player sees.
class ShownFrameStats {
 public:
  /// Call right after each frame is shown.
  void Shown();
  size_t frames() const { return shown_; }
  /// "shown 600 frames in 10.02 s (59.9 a second), cpu ms/frame median 3.1 p99 4.0, wall ms
  /// interval median 16.7 p99 17.2, first frame 0.21 s after start, peak memory 98 MB".
  std::string Summary() const;

 private:
  size_t shown_ = 0;
  double firstWall_ = 0, firstSinceStart_ = 0;
  double lastWall_ = 0, lastCpu_ = 0;
  std::vector<double> cpuMs_, wallMs_;  ///< Per interval between two shown frames.
};

/// Peak resident memory of the process so far, MB.
double PeakMemoryMb();

}  // namespace playtest
