// Trails: a ribbon of recent positions, narrowing and fading with age.
#include "engine/render/trail.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace eng {

// Records where the object has been as timestamped points, oldest first, and draws each
// neighbouring pair as one quad. Simulate sets the clock, drops expired points and adds new ones;
// Draw measures ages against that same clock, so it shows the state of the last Simulate.
void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Field("time", &TrailRenderer::time)
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("startColor", &TrailRenderer::startColor)
      .Field("endColor", &TrailRenderer::endColor)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting)
      .Enum("sortingLayer", &TrailRenderer::sortingLayer, HOUNDFALL_SORTING_LAYER_NAMES)
      .Field("sortingOrder", &TrailRenderer::sortingOrder)
      .Enum("material", &TrailRenderer::material, HOUNDFALL_MATERIAL_NAMES)
      .Action("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnEnable() {
  world().Service<Renderer>();
  points_.clear();
}

void TrailRenderer::Simulate(const TimeState& t) {
  now_ = t.time;
  // Expiry runs before the emitting check, so a trail that has stopped emitting still fades out.
  std::erase_if(points_, [&](const Point& p) { return now_ - p.born >= time; });
  if (!emitting) return;
  const Vec3 p3 = transform().position();
  const Vec2 here(p3.x, p3.y);
  // The distance is taken from the last stored point, not from the last frame, so slow movement
  // adds up: with a minimum of 1, steps of 0.4 store a point on the third step, at 1.2.
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now_});
}

void TrailRenderer::Draw(DrawList& list) {
  if (points_.empty() || time <= 0) return;
  const Vec3 p3 = transform().position();
  std::vector<Point> pts = points_;
  if (emitting) pts.push_back({Vec2(p3.x, p3.y), now_});  // the head follows the object between points
  Quad q;
  q.key = {sortingLayer, sortingOrder, p3.z};
  q.material = material;
  auto widthAt = [&](const Point& p, float& age) {
    // Age runs from 0 (new) to 1 (about to expire). With time 0.3, a point born 0.15 s ago has age
    // 0.5, and widths 3 and 0 give 1.5, halved to 0.75 for each side of the centre line.
    age = std::clamp(static_cast<float>((now_ - p.born) / time), 0.0f, 1.0f);
    return Lerp(startWidth, endWidth, age) / 2;
  };
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vec2 a = pts[i].position, b = pts[i + 1].position;
    const Vec2 d = b - a;
    const float len = glm::length(d);
    // An object at rest on its last stored point gives a head segment of zero length, which would
    // divide by zero below.
    if (len <= 0) continue;
    const Vec2 n(-d.y / len, d.x / len);
    float ageA = 0, ageB = 0;
    const float wa = widthAt(pts[i], ageA), wb = widthAt(pts[i + 1], ageB);
    q.corners = {a - n * wa, b - n * wb, b + n * wb, a + n * wa};
    // One colour a segment: the mean of its ends' ages.
    q.color = Lerp(startColor, endColor, (ageA + ageB) / 2);
    list.Add(q);
  }
}

}  // namespace eng
