// Frame figures: CPU per frame, per shown frame of a window, peak memory.
#include "frame_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>
#include <fmt/core.h>
#include <unistd.h>

namespace playtest {
namespace {
double ClockMs(clockid_t id) {
  timespec ts{};
  clock_gettime(id, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

/// The sample at quantile `q` of sorted samples.
double At(const std::vector<double>& sorted, double q) {
  return sorted[std::min(sorted.size() - 1, static_cast<size_t>(q * static_cast<double>(sorted.size())))];
}

std::vector<double> Sorted(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v;
}

/// Seconds since the process started (to the kernel's tick, 10 ms), or 0 when it cannot tell.
double SecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  // Field 22, counted after the command name's closing parenthesis (the name may hold spaces).
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  for (int i = 3; i < 22 && rest >> field; ++i) {
  }
  unsigned long long startTicks = 0;
  if (!(rest >> startTicks)) return 0;
  const double started = static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return ClockMs(CLOCK_BOOTTIME) / 1e3 - started;
}

/// The median of samples, exact.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
  std::nth_element(v.begin(), mid, v.end());
  return *mid;
}
}  // namespace

namespace {
/// Keeps `v` as the first `window` values.
void KeepFirst(std::vector<double>& kept, double v, size_t window) {
  if (kept.size() < window) kept.push_back(v);
}
/// Keeps `v` as the value of frame `frame` among the last `window`.
void KeepLast(std::vector<double>& kept, double v, uint64_t frame, size_t window) {
  if (kept.size() < window)
    kept.push_back(v);
  else
    kept[frame % window] = v;
}
/// The first `n` kept values, and the last `n` of `frames` kept by KeepLast.
std::vector<double> FirstOf(const std::vector<double>& kept, size_t n) {
  return {kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(n)};
}
std::vector<double> LastOf(const std::vector<double>& kept, uint64_t frames, size_t n, size_t window) {
  std::vector<double> out;
  for (uint64_t i = frames - n; i < frames; ++i) out.push_back(kept[i % window]);
  return out;
}
}  // namespace

void SpansByState::Add(const std::string& state, double ms, size_t objects, double referenceMs) {
  if (window_ == 0) return;
  auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == state; });
  if (it == states_.end()) {
    states_.push_back({state, 0, objects, objects, {}, {}, {}, {}});
    it = states_.end() - 1;
  }
  it->objectsLast = objects;
  KeepFirst(it->first, ms, window_);
  KeepFirst(it->referenceFirst, referenceMs, window_);
  KeepLast(it->last, ms, it->frames, window_);
  KeepLast(it->referenceLast, referenceMs, it->frames, window_);
  ++it->frames;
}

double SpansByState::Span::Ratio() const { return last / std::max(first, FrameStats::kFloorMs); }
double SpansByState::Span::MachineFreeRatio() const {
  return Ratio() * std::max(referenceFirst, FrameStats::kFloorMs) / std::max(referenceLast, FrameStats::kFloorMs);
}

std::vector<SpansByState::Span> SpansByState::Spans() const {
  std::vector<Span> spans;
  for (const State& s : states_) {
    Span span{s.name, s.frames, std::min<size_t>(window_, s.frames / 2), 0, 0, s.objectsFirst, s.objectsLast};
    // The ends never share a frame: with fewer than two windows each end is half of the state.
    span.first = Median(FirstOf(s.first, span.window));
    span.last = Median(LastOf(s.last, s.frames, span.window, window_));
    span.referenceFirst = Median(FirstOf(s.referenceFirst, span.window));
    span.referenceLast = Median(LastOf(s.referenceLast, s.frames, span.window, window_));
    spans.push_back(std::move(span));
  }
  return spans;
}

double PeakMemoryMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

void FrameStats::Begin() { start_ = ClockMs(CLOCK_THREAD_CPUTIME_ID); }
double FrameStats::End() {
  const double ms = ClockMs(CLOCK_THREAD_CPUTIME_ID) - start_;
  Add(ms);
  return ms;
}

void FrameStats::Add(double ms) {
  ++run_;
  if (run_ < first_ || run_ > last_) return;
  ++frames_;
  // Which frame was the worst tells a scene load from a hitch in play.
  if (frames_ == 1 || ms > worst_) {
    worst_ = ms;
    worstFrame_ = run_;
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
  const double peakMb = PeakMemoryMb();
  if (frames_ == 0) return fmt::format("frames 0, peak memory {:.0f} MB", peakMb);
  return fmt::format("frames {}, cpu ms/frame median {:.3f} p99 {:.3f} worst {:.3f} (frame {}), peak memory {:.0f} MB",
                     frames_, Quantile(0.5), Quantile(0.99), worst_, worstFrame_, peakMb);
}

void ShownFrameStats::Shown() {
  const double wall = ClockMs(CLOCK_MONOTONIC), cpu = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
  if (shown_ == 0) {
    firstWall_ = wall;
    firstSinceStart_ = SecondsSinceProcessStart();
  } else {
    cpuMs_.push_back(cpu - lastCpu_);
    wallMs_.push_back(wall - lastWall_);
  }
  lastWall_ = wall;
  lastCpu_ = cpu;
  ++shown_;
}

void ShownFrameStats::Drawn(int sprites, int triangles, int hidden, int resampled, int64_t pixelsCopied,
                            int64_t bytesUploaded) {
  sprites_ += sprites;
  resampled_ += resampled;
  triangles_ += triangles;
  hidden_ += hidden;
  pixels_ += pixelsCopied;
  uploaded_ += bytesUploaded;
  if (drawn_ > 0) uploadedLater_ += bytesUploaded;  // the first frame uploads what the scene shows
  ++drawn_;
}

std::string ShownFrameStats::Summary() const {
  const double peakMb = PeakMemoryMb();
  if (cpuMs_.empty()) return fmt::format("shown {} frames, peak memory {:.0f} MB", shown_, peakMb);
  const std::vector<double> cpu = Sorted(cpuMs_), wall = Sorted(wallMs_);
  const double seconds = (lastWall_ - firstWall_) / 1e3;
  std::string drawn;
  if (drawn_ > 0) {
    const double n = static_cast<double>(drawn_);
    drawn = fmt::format(
        "\ndrawn per frame: sprites {:.0f}, triangles {:.0f}, hidden under opaque pictures {:.0f}, resampled or filled "
        "(not kept) {:.0f}, pixels copied {:.0f}, "
        "bytes uploaded {:.0f} ({:.1f} MB in all, {:.1f} MB after the first frame)",
        static_cast<double>(sprites_) / n, static_cast<double>(triangles_) / n, static_cast<double>(hidden_) / n,
        static_cast<double>(resampled_) / n, static_cast<double>(pixels_) / n,
        static_cast<double>(uploaded_) / n, static_cast<double>(uploaded_) / 1e6, static_cast<double>(uploadedLater_) / 1e6);
  }
  return fmt::format(
      "shown {} frames in {:.2f} s ({:.1f} a second), cpu ms/frame median {:.2f} p99 {:.2f}, wall ms interval "
      "median {:.2f} p99 {:.2f}, first frame {:.2f} s after start, peak memory {:.0f} MB",
      shown_, seconds, static_cast<double>(wallMs_.size()) / seconds, At(cpu, 0.5), At(cpu, 0.99), At(wall, 0.5),
      At(wall, 0.99), firstSinceStart_, peakMb) + drawn;
}

}  // namespace playtest
