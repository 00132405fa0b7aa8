// The flyers' steps through the air: straight at a point, and the face turned toward it.
#pragma once

#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

namespace game {

/// Moves `t` straight toward `goal` by `speed` x `seconds`, stopping on it.
inline void StepToward(eng::Transform& t, eng::Vec2 goal, float speed, double seconds) {
  const eng::Vec3 here = t.position();
  const eng::Vec2 to{goal.x - here.x, goal.y - here.y};
  const float left = std::hypot(to.x, to.y);
  if (left <= 0) return;
  const float step = std::min(left, speed * static_cast<float>(seconds));
  t.SetPosition(eng::Vec3(here.x + to.x / left * step, here.y + to.y / left * step, here.z));
}

/// Mirrors `t` to face the world x `x` (a flyer's pictures look right).
inline void FaceToward(eng::Transform& t, float x) {
  eng::Vec3 s = t.localScale();
  s.x = x > t.position().x ? std::fabs(s.x) : -std::fabs(s.x);
  t.SetLocalScale(s);
}

}  // namespace game
