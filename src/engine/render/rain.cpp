// Rain: slanted streaks over the view, their number and length following the intensity.
#include "engine/render/rain.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr uint64_t kRainSeed = 0x5241494e;  ///< Own random source, so rain never shifts the game's.
constexpr float kSpeedSpread = 0.2f;        ///< Drops fall up to this share faster or slower.
constexpr float kMinShare = 0.5f;           ///< Length and opacity at the lowest intensity, times full.

Random& RainRandom() {
  static Random r(kRainSeed);
  return r;
}
}  // namespace

void Rain::Describe(Type<Rain>& type) {
  type.Field("intensity", &Rain::intensity)
      .Field("maxDrops", &Rain::maxDrops)
      .Field("fallSpeed", &Rain::fallSpeed)
      .Field("windAngle", &Rain::windAngle)
      .Field("dropLength", &Rain::dropLength)
      .Field("dropWidth", &Rain::dropWidth)
      .Field("color", &Rain::color)
      .Enum("sortingLayer", &Rain::sortingLayer, HOUNDFALL_SORTING_LAYER_NAMES)
      .Field("sortingOrder", &Rain::sortingOrder);
}

void Rain::OnEnable() { world().Service<Renderer>(); }

void Rain::Simulate(const TimeState& time, const View& view) {
  const float level = std::clamp(intensity, 0.0f, 1.0f);
  const size_t want = static_cast<size_t>(std::lround(static_cast<float>(std::max(maxDrops, 0)) * level));
  const float w = 2 * view.halfWidth, h = 2 * view.halfHeight;
  const float slant = std::tan(windAngle * kDegToRad);
  Random& rng = RainRandom();
  // Drops start over a band wide enough that the wind carries them across the whole view.
  const float bandLeft = -std::max(0.0f, slant * h), bandRight = w + std::max(0.0f, -slant * h);
  while (drops_.size() < want)
    drops_.push_back({{rng.Range(bandLeft, bandRight), rng.Range(0.0f, h + dropLength)},
                      fallSpeed * rng.Range(1 - kSpeedSpread, 1 + kSpeedSpread)});
  if (drops_.size() > want) drops_.resize(want);
  const float dt = static_cast<float>(time.deltaTime);
  const Vec2 dir = glm::normalize(Vec2(slant, -1.0f));
  for (Drop& d : drops_) {
    d.position += dir * d.speed * dt;
    if (d.position.y < 0) d.position = {rng.Range(bandLeft, bandRight), h + rng.Range(0.0f, dropLength)};
  }
}

void Rain::Draw(DrawList& list) {
  if (drops_.empty()) return;
  const View& v = list.view();
  const float level = std::clamp(intensity, 0.0f, 1.0f);
  const float share = Lerp(kMinShare, 1, level);
  const float slant = std::tan(windAngle * kDegToRad);
  const Vec2 dir = glm::normalize(Vec2(slant, -1.0f));
  const Vec2 side(-dir.y * dropWidth / 2, dir.x * dropWidth / 2);
  const Vec2 length = dir * (dropLength * share);
  Quad q;
  q.key = {sortingLayer, sortingOrder, transform().position().z};
  q.material = Material::Unlit;
  q.color = {color.r, color.g, color.b, color.a * share};
  const Vec2 lo = v.min();
  for (const Drop& d : drops_) {
    const Vec2 head = lo + d.position, tail = head - length;
    q.corners = {head - side, head + side, tail + side, tail - side};
    list.Add(q);
  }
}

}  // namespace eng
