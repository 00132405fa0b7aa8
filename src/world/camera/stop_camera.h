// A stop zone: while the hero is inside (an arena, a boss room), the camera leaves him and
// parks over a fixed point; when he walks out it follows him again.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {
class CameraFollow;
}  // namespace eng

namespace game {

class StopCamera final : public eng::Component {
 public:
  static void Describe(eng::Type<StopCamera>& type);

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  /// The end of the move to the parked point.
  void ResetCamera();

  eng::Vec3 stopPos{0};         ///< x, y where the camera parks; z unused.
  float moveCameraTime = 1;     ///< Seconds of the move there.
  bool isFllowCameraY = false;  ///< Vertical follow once the hero has left.
  eng::Ref<eng::GameObject> cameraTarget;  ///< The hero, while he is inside.

 private:
  static eng::CameraFollow* Follow();
};

}  // namespace game
