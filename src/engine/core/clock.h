// The wall clock, replaceable so that tests and recorded runs repeat exactly. Game and real time
// come from frames (see World); this clock only paces the loop and tells the date.
#pragma once

#include <cstdint>
#include <memory>

namespace eng {

class WallClock {
 public:
  virtual ~WallClock() = default;
  /// Seconds on a steady clock, for pacing frames.
  virtual double Steady() = 0;
  /// Seconds since 1970-01-01 UTC.
  virtual int64_t UnixSeconds() = 0;
};

/// The system's clocks.
std::unique_ptr<WallClock> MakeSystemClock();

/// A clock that moves only when told to.
class ManualClock final : public WallClock {
 public:
  explicit ManualClock(int64_t unix = 1'700'000'000) : unix_(unix) {}
  double Steady() override { return steady_; }
  int64_t UnixSeconds() override { return unix_ + static_cast<int64_t>(steady_); }
  void Advance(double seconds) { steady_ += seconds; }

 private:
  double steady_ = 0;
  int64_t unix_;
};

}  // namespace eng
