// Rain over the view: streaks falling at a slant, more and longer as the intensity rises (0: dry,
// 1: a storm). Drops live in view space, so rain follows the camera.
#pragma once

#include "engine/core/world.h"
#include "engine/render/draw_list.h"

#include <vector>

namespace eng {

class Rain final : public Drawable {
 public:
  static void Describe(Type<Rain>& type);

  float intensity = 0.5f;    ///< 0..1.
  int maxDrops = 600;        ///< At intensity 1.
  float fallSpeed = 420;     ///< Units a second.
  float windAngle = 12;      ///< Degrees from straight down, towards +x.
  float dropLength = 14;     ///< World units at intensity 1.
  float dropWidth = 0.8f;    ///< World units.
  Color color{0.75f, 0.8f, 0.9f, 0.45f};
  SortingLayer sortingLayer = SortingLayer::Effect;
  int sortingOrder = 100;

  int dropCount() const { return static_cast<int>(drops_.size()); }
  void Simulate(const TimeState& time, const View& view);
  void Draw(DrawList& list) override;

 protected:
  void OnEnable() override;

 private:
  struct Drop {
    Vec2 position;  ///< Relative to the view's bottom left, world units.
    float speed;
  };
  std::vector<Drop> drops_;
};

}  // namespace eng
