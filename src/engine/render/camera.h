// The camera: an orthographic view of the world centred on its object, 250 units high by default.
// Shakes add an offset to what is shown without moving the object, so tweens and follow agree.
#pragma once

#include "engine/core/component.h"
#include "engine/render/view.h"

namespace eng {

class Camera final : public Component {
 public:
  static void Describe(Type<Camera>& type);

  float orthographicSize = View::kDefaultHalfHeight;  ///< Half the view's height, world units.
  Color background{0, 0, 0, 1};

  /// The renderer's main camera in the current world; may be null.
  static Camera* main();

  /// What this camera shows in the current display (1136 x 640 without one).
  View view() const;
  /// Window pixels (origin bottom left) to world units, and back; z is ignored.
  Vec2 ScreenToWorldPoint(Vec2 screen) const { return view().ScreenToWorld(screen); }
  Vec2 WorldToScreenPoint(Vec2 world) const { return view().WorldToScreen(world); }

  /// Added to the shown centre (camera shake); world units.
  Vec2 shakeOffset{0, 0};

 protected:
  void OnEnable() override;
};

}  // namespace eng
