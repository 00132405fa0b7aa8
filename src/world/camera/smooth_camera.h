// The camera's look-ahead: while the hero walks, the camera slides ahead of him in the direction
// he faces, so more of what comes is in view; a turn puts it back on him at once.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "services/game_pause.h"

namespace eng {
class CameraFollow;
}  // namespace eng

namespace game {

class PlayerAnimController;

enum class PlayerDirection { Left = 0, Right = 1 };

/// On the main camera beside its CameraFollow. Switch sequences enable it when they give the
/// camera back; nothing disables it, so a scene may start with it off.
class SmoothCamera final : public GamePause {
 public:
  static constexpr double kWaitSeconds = 1.5;   ///< Game seconds of walking before the slide.
  static constexpr double kStepSeconds = 0.03;  ///< Game seconds between two steps of the slide.
  static constexpr float kStep = 1;             ///< Units the offset moves a step.

  static void Describe(eng::Type<SmoothCamera>& type);

  float cameraDiff = 60;  ///< Look-ahead limit: the largest offset of the first target, units.
  /// A look-ahead has started and not finished (a pause or a lost target leaves it set).
  bool isCameraMoving = false;
  PlayerDirection playerDirection = PlayerDirection::Left;
  PlayerDirection previousPlayerDirection = PlayerDirection::Left;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void FindPlayer();
  eng::CameraFollow* Follow() const;
  eng::Routine LookAhead();

  eng::Ref<eng::GameObject> playerObject;
  eng::Ref<PlayerAnimController> playerStatus;
  eng::RoutineHandle restoreCameraFollow;
};

}  // namespace game
