// Mouse aim: the arm's angle, the facing and the crosshair cursor.
#include "player/aim/pc_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "player/player_anim_controller.h"
#include "player/player_controller.h"
#include "services/config_manager.h"
#include "services/desktop_cursor.h"

#include <cmath>

namespace game {
namespace {
constexpr const char* kGunPos = "gun_pos";
constexpr const char* kBulletPos = "bullet_pos";
}  // namespace

void PCController::Describe(eng::Type<PCController>& type) {
  type.Base<GamePause>()
      .Field("CrosshairImg", &PCController::CrosshairImg)
      .Field("Arm", &PCController::Arm)
      .Field("direction", &PCController::direction)
      .Field("posOffset", &PCController::posOffset)
      .Field("aimOffset", &PCController::aimOffset)
      .Field("cameraOffset", &PCController::cameraOffset)
      .Field("bullet_pos", &PCController::bullet_pos)
      .Field("isFrozen", &PCController::isFrozen);
}

void PCController::OnCreate() {
  playerStatus = gameObject().GetComponent<PlayerAnimController>();
  pc = gameObject().GetComponent<PlayerController>();
}

eng::GameObject* PCController::GunPos() const { return gameObject().FindChild(kGunPos); }

void PCController::OnStart() {
  if (!ConfigManager::Instance()->isPc) return;
  DesktopCursor::Of(world()).Show(CrosshairImg);
  if (eng::GameObject* gunPos = GunPos(); gunPos && !gunPos->children().empty())
    bullet_pos = gunPos->children().front()->FindChild(kBulletPos);
}

float PCController::AimAngle() const {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return 0;
  const eng::Vec2 hero = camera->WorldToScreenPoint(eng::Vec2(transform().position()));
  const eng::Vec2 mouse = world().input().mousePosition();
  return std::atan2(mouse.y - hero.y, mouse.x - hero.x) * kDegreesPerRadian;
}

void PCController::OnLateUpdate() {
  if (paused || isFrozen || (pc && !pc->beControl)) return;
  const ConfigManager* config = ConfigManager::Instance();
  if (!config->isPc || config->isAutoAim) return;
  if (!bullet_pos)
    if (eng::GameObject* gunPos = GunPos(); gunPos && !gunPos->children().empty()) bullet_pos = gunPos;

  const float angle = AimAngle();
  // The facing first: the arm is then turned in the frame it is drawn in.
  if (!(angle > kDeadBandFrom && angle < kDeadBandTo)) {
    if ((angle > 0 && angle < kDeadBandTo) || (angle > kRightFrom && angle < 0)) FaceRight(true);
    else if ((angle > kDeadBandTo && angle < 180) || (angle > -180 && angle < kRightFrom)) FaceRight(false);
  }
  // The offsets follow the mirroring he shows, which may lag a frame behind `direction`.
  const bool facesRight = transform().mirrored();
  posOffset = facesRight ? kRightOffset : kLeftOffset;
  aimOffset = facesRight ? -std::abs(aimOffset) : std::abs(aimOffset);
  if (!Arm) return;
  if (Arm->transform().localScale().x < 0) Arm->transform().SetLocalScale(eng::Vec3(1, 1, 1));
  // The angle is seen on the screen: set as a world turn, so that a mirrored hero (facing right)
  // turns the arm the other way in his own rig and the gun still points at the pointer.
  Arm->transform().SetRotation(angle + posOffset + aimOffset);
}

void PCController::FaceRight(bool right) {
  if (direction != right) {
    direction = right;
    // During a scripted camera move the mirroring waits for the next frame.
    auto* follow = world().FindObjectOfType<eng::CameraFollow>();
    if (!follow || follow->targetCount() == 0) return;
  }
  eng::Transform& t = transform();
  eng::Vec3 s = t.localScale();
  s.x = right ? -std::abs(s.x) : std::abs(s.x);  // a positive x scale faces left
  t.SetLocalScale(s);
}

}  // namespace game
