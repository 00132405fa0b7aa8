// The camera's stop zone.
#include "world/camera/stop_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"

namespace game {
namespace {
// Parks the camera while the player is in the trigger and gives it back when he leaves. Entry
// takes the follow's targets away, switches following off and moves the camera to stopPos; the end
// of that move sets the exact point. Exit switches following on and makes the remembered object
// the target again. cameraTarget carries the hero from entry to exit and also marks the zone as
// occupied.
constexpr const char* kPlayerTag = "player";  ///< Compared exactly.
}  // namespace

void StopCamera::Describe(eng::Type<StopCamera>& type) {
  type.Field("stopPos", &StopCamera::stopPos)
      .Field("moveCameraTime", &StopCamera::moveCameraTime)
      .Field("isFllowCameraY", &StopCamera::isFllowCameraY)
      .Field("cameraTarget", &StopCamera::cameraTarget)
      .Action("ResetCamera", &StopCamera::ResetCamera);
}

eng::CameraFollow* StopCamera::Follow() { return eng::CameraFollow::Main(); }

void StopCamera::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() != kPlayerTag) return;
  eng::CameraFollow* follow = Follow();
  if (!follow) {
    eng::log::Error("{}: no main camera with a camera follow to park", Path());
    return;
  }
  follow->RemoveAllCameraTargets(0);
  if (cameraTarget) return;  // a second entry only takes the targets away again
  cameraTarget.Reset(&other.gameObject());
  // Following goes off before the move starts, or the follow and the move would both set the
  // camera's position.
  follow->following = false;
  eng::GameObject& camera = follow->gameObject();
  // Keeps the camera's own z, so parking does not change its depth.
  const eng::Vec3 to(stopPos.x, stopPos.y, camera.transform().position().z);
  eng::Ref<StopCamera> self(this);
  // The zone may be destroyed during the move, so the end handler tests its reference first.
  world().scheduler().Move(camera, to, moveCameraTime).SetEase(eng::Ease::Linear).OnComplete([self] {
    if (self) self->ResetCamera();
  });
}

void StopCamera::ResetCamera() {
  eng::CameraFollow* follow = Follow();
  if (!follow) return;
  // The follow's object is the main camera's: both stand at the parked point.
  eng::Transform& camera = follow->transform();
  camera.SetPosition(eng::Vec3(stopPos.x, stopPos.y, camera.position().z));
}

void StopCamera::OnTriggerExit(eng::Collider& other) {
  if (other.gameObject().tag() != kPlayerTag) return;
  eng::CameraFollow* follow = Follow();
  if (!follow) return;
  follow->following = true;
  follow->RemoveAllCameraTargets(0);
  // The list is emptied first, so the hero is not in it twice. The reference is used here and
  // cleared only below, which readies the zone for the next entry.
  if (cameraTarget) follow->AddCameraTarget(*cameraTarget, 1, 1, 0, {0, 0});
  follow->followVertical = isFllowCameraY;
  cameraTarget.Reset();
}

}  // namespace game
