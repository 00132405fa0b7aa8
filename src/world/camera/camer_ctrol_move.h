// The scripted camera pan of switch and boss sequences: takes the camera from the followed
// character, glides it to a point, hands it to a new target on arrival and calls the sequence back.
//
//   auto* pan = CamerCtrolMove::Main();
//   pan->MoveTo(1.5f, door.position(), [this] { OpenDoor(); }, &door.gameObject());
//   ...
//   pan->MoveBackTo(1.5f, player, [] { GameManager::Instance()->ResumeGame(); });
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween.h"
#include "engine/render/camera_follow.h"

#include <functional>

namespace game {

class CamerCtrolMove final : public eng::Component {
 public:
  using Callback = std::function<void()>;

  /// Seconds of follow smoothing while the camera is led: it snaps onto what it is handed.
  static constexpr float kLedSmoothness = 0;
  /// Seconds of follow smoothing of normal play, restored when a sequence gives the camera back.
  static constexpr float kFollowSmoothness = eng::CameraFollow::kGameSmoothness;

  static void Describe(eng::Type<CamerCtrolMove>& type);

  /// The pan on the main camera's object; null when the scene has none.
  static CamerCtrolMove* Main();

  /// Starts a pan of `needTime` seconds of game time to targetPos's x and y (the camera keeps its
  /// z). The camera follows nothing, with smoothing 0, until the pan ends; then `addTarget` (if
  /// any) becomes its only target and `callBackFun` (if any) runs. A pan started during a game
  /// pause runs; one that was running when the pause began waits for the resume. A new pan
  /// replaces one still running: the earlier pan's ending is dropped.
  void MoveTo(float needTime, eng::Vec3 targetPos, Callback callBackFun, eng::GameObject* addTarget);
  /// The end of a pan (run by the pan's tween).
  void MoveOver();

  /// The closing step of a sequence: a pan back to the controlled character that follows it
  /// again, with the smoothing of normal play (vertical first, then horizontal), then `then`.
  void MoveBackTo(float needTime, eng::GameObject& character, Callback then);
  /// Smoothing of normal play on both axes, vertical first.
  static void RestoreFollowSmoothing(eng::CameraFollow& follow);

  /// A pan is under way.
  bool moving() const { return pan_.active(); }

 private:
  eng::CameraFollow* follow() const;

  Callback callBack;                  ///< The ending of the pan started last.
  eng::Ref<eng::GameObject> addTarget;  ///< Followed after the pan started last.
  eng::Tween pan_;
};

}  // namespace game
