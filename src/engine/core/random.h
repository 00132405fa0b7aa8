// The one seeded random source of a world: the same seed gives the same run on every machine
// (own generator and distributions, not the standard library's, whose results differ).
#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t Next();
  /// [0, 1].
  float Value();
  /// [min, max], both ends included.
  float Range(float min, float max);
  /// [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideUnitCircle();

 private:
  uint64_t s_[4];
};

}  // namespace eng
