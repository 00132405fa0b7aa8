#include "frame_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fmt/core.h>

namespace playtest {
namespace {
double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
}  // namespace

void FrameStats::Begin() { start_ = ThreadCpuMs(); }
void FrameStats::End() { Add(ThreadCpuMs() - start_); }

void FrameStats::Add(double ms) {
  ++frames_;
  // Which frame was the worst tells a scene load from a hitch in play.
  if (frames_ == 1 || ms > worst_) {
    worst_ = ms;
    worstFrame_ = frames_;
  }
  const double steps = ms > kFloorMs ? std::log(ms / kFloorMs) / std::log(kBinGrowth) : 0;
  ++bins_[std::min(kBins - 1, static_cast<size_t>(steps))];
}

double FrameStats::Quantile(double share) const {
  const uint64_t rank = std::min(frames_ - 1, static_cast<uint64_t>(share * static_cast<double>(frames_)));
  uint64_t seen = 0;
  for (size_t bin = 0; bin < kBins; ++bin) {
    seen += bins_[bin];
    // The bin's middle, never above the worst frame seen.
    if (seen > rank) return std::min(worst_, kFloorMs * std::pow(kBinGrowth, static_cast<double>(bin) + 0.5));
  }
  return worst_;
}

std::string FrameStats::Summary() const {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
  if (frames_ == 0) return fmt::format("frames 0, peak memory {:.0f} MB", peakMb);
  return fmt::format("frames {}, cpu ms/frame median {:.3f} p99 {:.3f} worst {:.3f} (frame {}), peak memory {:.0f} MB",
                     frames_, Quantile(0.5), Quantile(0.99), worst_, worstFrame_, peakMb);
}

}  // namespace playtest
