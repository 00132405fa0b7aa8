// A counter a player could profit from changing in memory (gold, ammunition, health): kept
// masked, the mask renewed at every write, so a memory scan for the shown value finds nothing.
#pragma once

#include <cstdint>

namespace game {

class GuardedInt {
 public:
  GuardedInt(int value = 0) { Set(value); }  // NOLINT: a counter reads like an int where it is made
  int Get() const { return static_cast<int>(stored_ ^ mask_); }
  void Set(int value) {
    mask_ = NextMask();
    stored_ = static_cast<uint32_t>(value) ^ mask_;
  }
  void Add(int amount) { Set(Get() + amount); }

 private:
  static uint32_t NextMask();
  uint32_t mask_ = 0;
  uint32_t stored_ = 0;
};

}  // namespace game
