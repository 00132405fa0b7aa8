// The camera's view rectangle and its map onto the window.
#include "engine/render/view.h"

#include <algorithm>

namespace eng {

namespace {
/// Widest aspect at the camera's own height; wider windows are filled with a lower view.
constexpr float kMaxAspect = View::kMaxWidth / (2 * View::kDefaultHalfHeight);
}  // namespace

View View::Make(Vec2 center, float halfHeight, int windowWidth, int windowHeight) {
  View v;
  v.center = center;
  v.halfHeight = halfHeight;
  v.windowWidth = std::max(windowWidth, 1);
  v.windowHeight = std::max(windowHeight, 1);
  const float aspect = static_cast<float>(v.windowWidth) / static_cast<float>(v.windowHeight);
  v.halfHeight = aspect > kMaxAspect ? halfHeight * kMaxAspect / aspect : halfHeight;
  v.halfWidth = v.halfHeight * aspect;
  v.viewportW = static_cast<float>(v.windowWidth);
  v.viewportH = static_cast<float>(v.windowHeight);
  v.viewportX = 0;
  v.viewportY = 0;
  return v;
}

Vec2 View::WorldToScreen(Vec2 world) const {
  const Vec2 lo = min();
  return {viewportX + (world.x - lo.x) / (2 * halfWidth) * viewportW,
          viewportY + (world.y - lo.y) / (2 * halfHeight) * viewportH};
}

Vec2 View::ScreenToWorld(Vec2 screen) const {
  const Vec2 lo = min();
  return {lo.x + (screen.x - viewportX) / viewportW * (2 * halfWidth),
          lo.y + (screen.y - viewportY) / viewportH * (2 * halfHeight)};
}

}  // namespace eng
