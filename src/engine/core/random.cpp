/*
 * Seeded generator of 64-bit words, with the floats, integers and points drawn from it. Seed must
 * fill the four-word state first; each draw then advances it through Next, so the order of calls
 * decides the results.
 */
#include "engine/core/random.h"

#include <cmath>

namespace eng {
namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
  // SplitMix advances its argument by reference, so the four words come from successive steps.
  for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256**
uint64_t Random::Next() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widening first keeps spans beyond int from overflowing.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // The square root spreads points evenly by area; a plain radius would crowd the centre.
  const float radius = std::sqrt(Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace eng
