// Frame figures for benchmarks: CPU time per frame and peak memory. The times are kept in a
// histogram of fixed size, so a run of millions of frames takes no more memory than a short one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace playtest {

class FrameStats {
 public:
  static constexpr double kFloorMs = 1e-4;   ///< Frame times below this share the first bin.
  static constexpr double kBinGrowth = 1.005;  ///< Each bin 0.5 % wider than the one before.
  static constexpr size_t kBins = 4200;        ///< Up to about 130 s a frame.

  void Begin();
  void End();
  /// Counts one frame of `ms` CPU milliseconds.
  void Add(double ms);
  /// "frames 600, cpu ms/frame median 0.12 p99 0.30 worst 1.10 (frame 7), peak memory 42 MB";
  /// the median and the 99th percentile to within half a percent.
  std::string Summary() const;
  uint64_t frames() const { return frames_; }

 private:
  /// The frame time under or at which `share` of the frames lie.
  double Quantile(double share) const;

  double start_ = 0;
  uint64_t frames_ = 0;
  double worst_ = 0;
  uint64_t worstFrame_ = 0;
  std::array<uint64_t, kBins> bins_{};
};

}  // namespace playtest
