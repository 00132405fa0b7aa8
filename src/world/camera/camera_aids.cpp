// The camera's screen fit, enter transition, plain follow and the effect layer switch.
#include "world/camera/camera_aids.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/renderer.h"
#include "player/player_controller.h"

#include <algorithm>

namespace game {

// Four small components that share no state and can be used apart from each other. Three of them
// act once, at creation or start: the view height is fitted to the window as it is at that moment,
// the enter transition is queued on the scheduler, and a pair of physics layers is told to ignore
// each other. The last one runs each frame and copies the player's position.
void PPCamera::Describe(eng::Type<PPCamera>& type) {
  type.Field("devWidth", &PPCamera::devWidth).Field("devHeight", &PPCamera::devHeight);
}

// Keeps the width and gives way on the height. For a half height of 125 and a design width of 375,
// a 960 x 640 window shows 2 * 125 * 1.5 = 375, so 125 is returned; an 800 x 640 window shows only
// 312.5, so the result is 375 / (2 * 1.25) = 150. A window without a size returns the input.
float PPCamera::FittedHalfHeight(float halfHeight, float designWidthUnits, int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return halfHeight;
  const float aspect = static_cast<float>(windowWidth) / static_cast<float>(windowHeight);
  const float visibleWidth = 2 * halfHeight * aspect;
  return visibleWidth < designWidthUnits ? designWidthUnits / (2 * aspect) : halfHeight;
}

void PPCamera::OnCreate() {
  auto* camera = gameObject().GetComponent<eng::Camera>();
  if (!camera) {
    eng::log::Error("{}: no camera to fit to the screen", Path());
    return;
  }
  const eng::View view = world().Service<eng::Renderer>().view();
  const float aspect = static_cast<float>(view.windowWidth) / static_cast<float>(std::max(view.windowHeight, 1));
  eng::log::Info("screenHeight = {}", view.windowHeight);
  eng::log::Info("cameraWidth = {}", 2 * camera->orthographicSize * aspect);
  const float fitted = FittedHalfHeight(camera->orthographicSize, devWidth / kPixelsPerUnit, view.windowWidth,
                                        view.windowHeight);
  // Exact comparison works here, because a wide enough window returns the very value passed in.
  if (fitted == camera->orthographicSize) return;
  camera->orthographicSize = fitted;
  eng::log::Info("new orthographicSize = {}", fitted);
}

void CameraBase::Describe(eng::Type<CameraBase>& type) { type.Action("ShowChange", &CameraBase::ShowChange); }

void CameraBase::OnStart() {
  // The reference is tested when the call fires, since the component may be gone after the delay.
  world().scheduler().DelayedCall(*this, kDelaySeconds, [self = eng::Ref<CameraBase>(this)] {
    if (self) self->ShowChange();
  });
}

void CameraBase::ShowChange() {
  eng::Camera* main = eng::Camera::main();
  auto* follow = main ? main->gameObject().GetComponent<eng::CameraFollow>() : nullptr;
  if (!follow) {
    eng::log::Error("{}: no main camera with a camera follow for the enter transition", Path());
    return;
  }
  follow->TransitionEnter();
}

void CameraMove::Describe(eng::Type<CameraMove>& type) {
  type.Field("isFollowing", &CameraMove::isFollowing).Field("player", &CameraMove::player);
}

void CameraMove::OnCreate() { isFollowing = true; }

void CameraMove::OnUpdate() {
  if (!isFollowing || !player) return;
  const eng::Vec3 p = player->transform().position();
  // Only x and y come from the player; taking his z too would move this object out of its own
  // depth.
  transform().SetPosition(eng::Vec3(p.x, p.y, transform().position().z));
}

void GroundIgnorl::Describe(eng::Type<GroundIgnorl>&) {}

void GroundIgnorl::OnStart() { eng::Physics2D::Of(world()).IgnoreLayerCollision("ground", "effect"); }

}  // namespace game
