// The shared lift pattern.
#include "mechanisms/lifts/player_lift.h"

#include "engine/core/input.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "services/config_manager.h"
#include "services/sound_manager.h"

#include <cmath>

namespace game {

void PlayerLift::Describe(eng::Type<PlayerLift>& type) {
  type.Field("leftWall", &PlayerLift::leftWall)
      .Field("rightWall", &PlayerLift::rightWall)
      .Field("upImg", &PlayerLift::upImg)
      .Field("downImg", &PlayerLift::downImg)
      .Field("pointA", &PlayerLift::pointA)
      .Field("pointB", &PlayerLift::pointB)
      .Field("movingUpSp", &PlayerLift::movingUpSp)
      .Field("movingDownSp", &PlayerLift::movingDownSp)
      .Field("upSp", &PlayerLift::upSp)
      .Field("downSp", &PlayerLift::downSp)
      .Field("speed", &PlayerLift::speed)
      .Enum("mstatus", &PlayerLift::mstatus,
            {{"None", MoveStatus::None},
             {"Upping", MoveStatus::Upping},
             {"Downing", MoveStatus::Downing},
             {"Lefting", MoveStatus::Lefting},
             {"Righting", MoveStatus::Righting}});
}

bool PlayerLift::IsPc() {
  ConfigManager* config = ConfigManager::Instance();
  return config && config->isPc;
}

void PlayerLift::OnUpdate() {
  if (IsPc()) PcCheck();
}

bool PlayerLift::CheckReachOpenArea() {
  if (!pointA || !pointB) return false;
  const eng::Vec3 a = pointA->transform().position(), b = pointB->transform().position();
  return eng::Physics2D::Of(world()).OverlapArea({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({kPlayerLayer})) != nullptr;
}

bool PlayerLift::MayOrder() { return mstatus == MoveStatus::None && CheckReachOpenArea(); }

bool PlayerLift::MayTouch() { return !IsPc() && MayOrder(); }

void PlayerLift::Walls(bool left, bool right) {
  if (leftWall) leftWall->SetActive(left);
  if (rightWall) rightWall->SetActive(right);
}

void PlayerLift::Tint(const eng::Ref<eng::ui::Image>& image, bool white) {
  if (image) image->color = white ? kWhite : kGrey;
}

void PlayerLift::Show(const eng::Ref<eng::ui::Image>& image, bool shown) {
  if (image) image->gameObject().SetActive(shown);
}

void PlayerLift::Picture(const eng::Ref<eng::ui::Image>& image, const eng::PicturePath& picture) {
  if (image && !picture.empty()) image->sprite = picture;
}

void PlayerLift::RestUpDown() {
  Picture(upImg, upSp);
  Picture(downImg, downSp);
}

void PlayerLift::StartSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(kMoveSound);
}

void PlayerLift::ArriveSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(kArriveSound);
}

void PlayerLift::Move(bool sideways, float to, float distance) {
  float seconds = 0;
  if (speed > 0) {
    seconds = std::fabs(distance) / speed;
  } else {
    eng::log::Error("{}: a lift with speed {} cannot move; it jumps to its stop", Path(), speed);
  }
  eng::Ref<PlayerLift> self(this);
  eng::Scheduler& scheduler = world().scheduler();
  eng::Tween tween = sideways ? scheduler.LocalMoveX(gameObject(), to, seconds) : scheduler.LocalMoveY(gameObject(), to, seconds);
  tween.OnComplete([self] {
    if (self) self->MovingOver();
  });
}

void PlayerLift::Place(const eng::Vec3& stop) {
  const eng::Vec3 p = transform().position();
  transform().SetPosition(eng::Vec3(stop.x, stop.y, p.z));
}

void SideButtonLift::Describe(eng::Type<SideButtonLift>& type) {
  type.Base<PlayerLift>()
      .Field("leftImg", &SideButtonLift::leftImg)
      .Field("rightImg", &SideButtonLift::rightImg)
      .Field("movingLeft", &SideButtonLift::movingLeft)
      .Field("movingRight", &SideButtonLift::movingRight)
      .Field("leftSp", &SideButtonLift::leftSp)
      .Field("rightSp", &SideButtonLift::rightSp);
}

void SideButtonLift::Shown(bool up, bool down, bool left, bool right) {
  Show(upImg, up);
  Show(downImg, down);
  Show(leftImg, left);
  Show(rightImg, right);
}

void TwoStopLift::Describe(eng::Type<TwoStopLift>& type) {
  type.Base<PlayerLift>()
      .Field("isOpenDown", &TwoStopLift::isOpenDown)
      .Field("upPos", &TwoStopLift::upPos)
      .Field("downPos", &TwoStopLift::downPos)
      .Enum("floor", &TwoStopLift::floor, {{"Up", Floor::Up}, {"Down", Floor::Down}})
      .Action("BtnClickDown", &TwoStopLift::BtnClickDown);
}

void TwoStopLift::StartAtTop() {
  Place(upPos);
  Show(upImg, true);
  Show(downImg, true);
  Tint(upImg, false);
  mstatus = MoveStatus::None;
  RestUpDown();
}

void TwoStopLift::CheckDownKey() {
  if (world().input().GetKeyDown(eng::Key::S) && floor == Floor::Up && MayOrder()) MoveDown();
}

void TwoStopLift::BtnClickDown() {
  eng::log::Info("向下运行");
  if (floor == Floor::Up && MayTouch()) MoveDown();
}

}  // namespace game
