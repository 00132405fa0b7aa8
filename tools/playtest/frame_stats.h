// Frame figures for benchmarks: CPU time per frame and peak memory, the times kept in a histogram
// of fixed size so that a run of millions of frames takes no more memory than a short one; for a
// window, process CPU and wall time per shown frame and the time from the process's start to its
// first frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace playtest {

class FrameStats {
 public:
  static constexpr double kFloorMs = 1e-4;   ///< Frame times below this share the first bin.
  static constexpr double kBinGrowth = 1.005;  ///< Each bin 0.5 % wider than the one before.
  static constexpr size_t kBins = 4200;        ///< Up to about 130 s a frame.

  FrameStats() = default;
  /// Counts only the frames `first` to `last` of the run (1 the first frame), a stretch of it such
  /// as a defence's last minute; the worst frame is still named by its number in the run.
  FrameStats(uint64_t first, uint64_t last) : first_(first), last_(last) {}

  void Begin();
  /// Counts the frame since Begin; returns its CPU milliseconds.
  double End();
  /// Counts one frame of `ms` CPU milliseconds (the run's next frame, left out outside the stretch).
  void Add(double ms);
  /// "frames 600, cpu ms/frame median 0.12 p99 0.30 worst 1.10 (frame 7), peak memory 42 MB";
  /// the median and the 99th percentile to within half a percent.
  std::string Summary() const;
  uint64_t frames() const { return frames_; }
  /// The frame time under or at which `share` of the frames lie (to within half a percent).
  double Quantile(double share) const;

 private:

  double start_ = 0;
  uint64_t first_ = 1, last_ = UINT64_MAX;
  uint64_t run_ = 0;  ///< Frames of the run so far, counted or not.
  uint64_t frames_ = 0;
  double worst_ = 0;
  uint64_t worstFrame_ = 0;
  std::array<uint64_t, kBins> bins_{};
};

/// The first and the last frames of each state a long run passes through (a scene, playing or
/// paused), so that a check for frames that grow with play sets like against like: a run that
/// starts in the menu and ends in a level, or ends with a shop open, says nothing about growth
/// when its first frames are set against its last.
class SpansByState {
 public:
  /// Fewer frames than this at either end of a state are too few for a median that means much.
  static constexpr size_t kLeastWindow = 1000;

  /// Keeps up to `window` frames at each end of each state.
  explicit SpansByState(size_t window) : window_(window) {}
  /// A frame of `ms` CPU milliseconds spent in `state`, after which the world held `objects` live
  /// objects; `referenceMs` is a fixed piece of work timed beside it (0 without).
  void Add(const std::string& state, double ms, size_t objects = 0, double referenceMs = 0);

  struct Span {
    std::string state;
    uint64_t frames = 0;  ///< Spent in the state, wherever they fell in the run.
    size_t window = 0;    ///< Frames at each end: the kept window, or half the state's frames when fewer.
    double first = 0, last = 0;  ///< Median CPU ms of the state's first and of its last `window` frames.
    size_t objectsFirst = 0, objectsLast = 0;  ///< Live objects after its first and after its last frame.
    double referenceFirst = 0, referenceLast = 0;  ///< Median of the fixed work beside those frames.
    /// The ratio with what the machine did to the fixed work over the same frames taken out.
    double MachineFreeRatio() const;
    bool Compared() const { return window >= kLeastWindow; }
    double Ratio() const;
  };
  /// One span per state, in the order the states were first seen.
  std::vector<Span> Spans() const;

 private:
  struct State {
    std::string name;
    uint64_t frames = 0;
    size_t objectsFirst = 0, objectsLast = 0;
    std::vector<double> first;  ///< The first window_ frames, in order.
    std::vector<double> last;   ///< The last window_ frames, frame i at i % window_.
    std::vector<double> referenceFirst, referenceLast;  ///< The fixed work beside them, kept alike.
  };
  size_t window_;
  std::vector<State> states_;
};

/// Shown frames of a window. Process CPU counts every thread (a GL driver that rasterises on the
/// CPU draws on threads of its own); the interval between two shows is what a player sees.
class ShownFrameStats {
 public:
  /// Call right after each frame is shown.
  void Shown();
  /// What the frame just shown drew: quads drawn, triangles left to SDL's triangle blitter, quads
  /// left undrawn under opaque pictures drawn after them, pixels written by the software picture
  /// copies, texture bytes uploaded.
  void Drawn(int sprites, int triangles, int hidden, int resampled, int64_t pixelsCopied, int64_t bytesUploaded);
  size_t frames() const { return shown_; }
  /// "shown 600 frames in 10.02 s (59.9 a second), cpu ms/frame median 3.1 p99 4.0, wall ms
  /// interval median 16.7 p99 17.2, first frame 0.21 s after start, peak memory 98 MB", and on a
  /// second line what a frame drew on average.
  std::string Summary() const;

 private:
  size_t shown_ = 0;
  double firstWall_ = 0, firstSinceStart_ = 0;
  double lastWall_ = 0, lastCpu_ = 0;
  std::vector<double> cpuMs_, wallMs_;  ///< Per interval between two shown frames.
  int64_t sprites_ = 0, triangles_ = 0, hidden_ = 0, resampled_ = 0, pixels_ = 0, uploaded_ = 0, uploadedLater_ = 0;
  size_t drawn_ = 0;
};

/// Peak resident memory of the process so far, MB.
double PeakMemoryMb();

}  // namespace playtest
