// A trail: a ribbon left behind a moving object (a thrown bomb, a bullet) that narrows and fades
// over `time` seconds.
#pragma once

#include "engine/core/world.h"
#include "engine/render/draw_list.h"

#include <vector>

namespace eng {

class TrailRenderer final : public Drawable {
 public:
  static void Describe(Type<TrailRenderer>& type);

  float time = 0.3f;        ///< Seconds a point of the ribbon lasts.
  float startWidth = 3;     ///< World units at the object.
  float endWidth = 0;       ///< World units at the tail.
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 1;  ///< World units the object moves before a new point.
  bool emitting = true;
  SortingLayer sortingLayer = SortingLayer::Effect;
  int sortingOrder = 0;
  Material material = Material::Unlit;

  void Clear() { points_.clear(); }
  int pointCount() const { return static_cast<int>(points_.size()); }

  void Simulate(const TimeState& time);
  void Draw(DrawList& list) override;

 protected:
  void OnEnable() override;

 private:
  struct Point {
    Vec2 position;
    double born;
  };
  std::vector<Point> points_;
  double now_ = 0;
};

}  // namespace eng
