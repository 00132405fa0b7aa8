// The camera's look-ahead.
#include "world/camera/smooth_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "player/base_player.h"
#include "player/player_anim_controller.h"

#include <algorithm>

namespace game {

// Shifts the offset of the follow's first target toward the side the hero faces. OnUpdate watches
// pause, hero, facing and walking, and starts or stops the LookAhead routine, which does the
// sliding in timed steps. The two share isCameraMoving, which keeps a second slide from starting
// while one runs. The hero is looked up again whenever his reference is empty.
void SmoothCamera::Describe(eng::Type<SmoothCamera>& type) {
  type.Base<GamePause>()
      .Field("cameraDiff", &SmoothCamera::cameraDiff)
      .Routine("LookAhead", &SmoothCamera::LookAhead);
}

void SmoothCamera::OnCreate() { FindPlayer(); }

void SmoothCamera::FindPlayer() {
  BasePlayer* player = world().FindObjectOfType<BasePlayer>();
  if (!player) return;
  playerObject.Reset(&player->gameObject());
  playerStatus.Reset(player->gameObject().GetComponent<PlayerAnimController>());
}

// A follow on the same object comes first; the main camera's is the fallback, and the result can
// be null.
eng::CameraFollow* SmoothCamera::Follow() const {
  if (auto* own = gameObject().GetComponent<eng::CameraFollow>()) return own;
  return eng::CameraFollow::Main();
}

void SmoothCamera::OnUpdate() {
  if (paused) {
    StopAllRoutines();
    return;
  }
  if (!playerObject) {
    FindPlayer();
    return;
  }
  eng::CameraFollow* follow = Follow();
  if (!follow || follow->cameraTargets().empty()) {
    playerObject.Reset();
    StopAllRoutines();
    return;
  }
  // The hero's rig is drawn facing left: a mirrored hero faces right.
  playerDirection = playerObject->transform().localScale().x < 0 ? PlayerDirection::Right : PlayerDirection::Left;
  // A turn cancels the slide and drops the offset to zero, so the next slide starts from the hero
  // with its full wait.
  if (playerDirection != previousPlayerDirection) {
    restoreCameraFollow.Stop();
    isCameraMoving = false;
    follow->cameraTargets().front().offset = {0, 0};
  }
  // A hero without an animation controller counts as walking. Standing only keeps a new slide from
  // starting; one already under way runs on.
  const bool standing = playerStatus && playerStatus->Flag("is_stop");
  if (!standing && !isCameraMoving) {
    isCameraMoving = true;
    restoreCameraFollow = StartRoutine(LookAhead(), "LookAhead");
  }
  previousPlayerDirection = playerDirection;
}

eng::Routine SmoothCamera::LookAhead() {
  co_await eng::Seconds(kWaitSeconds);
  for (;;) {
    co_await eng::Seconds(kStepSeconds);
    eng::CameraFollow* follow = Follow();
    if (!follow || follow->cameraTargets().empty()) continue;
    const float limit = playerDirection == PlayerDirection::Right ? cameraDiff : -cameraDiff;
    eng::Vec2& offset = follow->cameraTargets().front().offset;
    // Clamping to the limit makes the exact comparison below come true. With a limit of 60 the
    // offset goes 1, 2 and so on to 60, about 1.8 seconds of steps; at the limit a later run
    // changes nothing.
    offset.x = limit > offset.x ? std::min(offset.x + kStep, limit) : std::max(offset.x - kStep, limit);
    offset.y = 0;
    if (offset.x == limit) break;
  }
  isCameraMoving = false;
}

}  // namespace game
