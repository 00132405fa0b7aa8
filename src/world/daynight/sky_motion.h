// What moves in the sky and the distance: stars that blink, clouds that drift left without end,
// and a parallax background whose outermost piece jumps to the other side as the camera nears it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

#include <vector>

namespace eng {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace game {

/// A star under the lighting's stars: blinks out and back to `outAlpha` every 5 to 7 s.
class Star final : public eng::Component {
 public:
  static constexpr float kFadeMin = 1, kFadeMax = 2;    ///< Game seconds of each half of a blink.
  static constexpr float kRestMin = 5, kRestMax = 7;    ///< Game seconds between blinks.

  static void Describe(eng::Type<Star>& type);

  /// Shows the star and starts its blink, unless it is a dark star (`outAlpha` 0).
  void StartStarAnim();

  float outAlpha = 0;  ///< Brightness the star returns to after each blink; 0 for a dark star.

 private:
  eng::Routine ShowAndHide();

  eng::RoutineHandle cououtine;
};

/// Two cloud pieces drifting along local x; one that passes `endPosx` starts again at `startPosx`.
class CameraCloud final : public eng::Component {
 public:
  static void Describe(eng::Type<CameraCloud>& type);

  /// One drift step of the physics step's length.
  void Move();

  float moveSpeed = -15;  ///< Units per second along local x; negative drifts left.
  eng::Ref<eng::GameObject> leftCloud, rightCloud;
  eng::Ref<eng::GameObject> startPosx, endPosx;  ///< Only their local x counts.

 protected:
  void OnPhysicsStep() override { Move(); }
};

/// Side-by-side background pieces (this object's children) that follow a share of the camera's
/// movement and refill the edge the camera comes near, one piece per edge and frame.
class BackgroundManager final : public eng::Component {
 public:
  static constexpr float kViewZone = 10;  ///< World units from the outermost piece that refill.

  static void Describe(eng::Type<BackgroundManager>& type);

  void ScrollLeft();
  void ScrollRight();

  float backgroundSize = 480;  ///< Width of one piece in world units.
  float paralaxSpeed = 0.5f;   ///< Share of the camera's x movement the background follows.

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::Ref<eng::GameObject> cameraTransform;
  std::vector<eng::Ref<eng::GameObject>> layers;
  float viewZone = kViewZone;
  int leftIndex = 0, rightIndex = 0;
  float lastCameraX = 0;
};

}  // namespace game
