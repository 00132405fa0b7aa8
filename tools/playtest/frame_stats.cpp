#include "frame_stats.h"

#include <sys/resource.h>

#include <algorithm>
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
void FrameStats::End() { samples_.push_back(ThreadCpuMs() - start_); }

std::string FrameStats::Summary() const {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
  if (samples_.empty()) return fmt::format("frames 0, peak memory {:.0f} MB", peakMb);
  std::vector<double> s = samples_;
  std::sort(s.begin(), s.end());
  auto at = [&](double q) { return s[std::min(s.size() - 1, static_cast<size_t>(q * static_cast<double>(s.size())))]; };
  // Which frame was the worst tells a scene load from a hitch in play.
  const size_t worstFrame = static_cast<size_t>(std::max_element(samples_.begin(), samples_.end()) - samples_.begin()) + 1;
  return fmt::format("frames {}, cpu ms/frame median {:.3f} p99 {:.3f} worst {:.3f} (frame {}), peak memory {:.0f} MB",
                     s.size(), at(0.5), at(0.99), s.back(), worstFrame, peakMb);
}

}  // namespace playtest
