// Masks for guarded counters: a cheap generator per thread, seeded from the clock and an address.
#include "services/records/guarded.h"

#include <chrono>

namespace game {

uint32_t GuardedInt::NextMask() {
  thread_local uint64_t state = [] {
    int local = 0;
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           reinterpret_cast<uintptr_t>(&local) ^ 0x9E3779B97F4A7C15ull;
  }();
  // splitmix64: every call a fresh, well-mixed mask.
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>(z ^ (z >> 31));
}

}  // namespace game
