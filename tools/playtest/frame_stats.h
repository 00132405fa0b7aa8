// Frame figures for benchmarks: CPU time per frame and peak memory.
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

}  // namespace playtest
