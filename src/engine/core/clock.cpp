/*
 * Implements WallClock on the standard library's clocks, reachable only through the factory.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace eng {
namespace {
class SystemClock final : public WallClock {
 public:
  double Steady() override {
    using namespace std::chrono;
    // The starting point is arbitrary, so only the difference between two readings means anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  }
  int64_t UnixSeconds() override {
    using namespace std::chrono;
    // The cast drops the fraction of a second.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  }
};
}  // namespace

std::unique_ptr<WallClock> MakeSystemClock() { return std::make_unique<SystemClock>(); }

}  // namespace eng
