// The transfer lift's ride and its jump under cover.
#include "mechanisms/lifts/gear_lift_in.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "services/game_manager.h"
#include "services/scene_effect_manager.h"
#include "world/camera/camer_ctrol_move.h"

namespace game {
using Floor = GearLiftIn::Floor;

// Carries the cabin down in two parts, a visible ride to changePos and a hidden jump to downPos.
// The steps form one chain: MoveDown, ChangePos, ShowSceneOut1, MovingOver, ShowSceneIn1,
// ResumeCameSmooth. Tweens and delayed calls link them, and each callback checks that the lift
// still exists. The chain zeroes the camera smoothing and pauses the game on its way, and its last
// step undoes both, so a break in the middle would leave them in force.
void GearLiftIn::Describe(eng::Type<GearLiftIn>& type) {
  type.Base<TwoStopLift>()
      .Field("changePos", &GearLiftIn::changePos)
      .Action("MoveDown", &GearLiftIn::MoveDown)
      .Action("ChangePos", &GearLiftIn::ChangePos)
      .Action("ShowSceneOut1", &GearLiftIn::ShowSceneOut1)
      .Action("ShowSceneIn1", &GearLiftIn::ShowSceneIn1)
      .Action("ResumeCameSmooth", &GearLiftIn::ResumeCameSmooth)
      .Action("MovingOver", &GearLiftIn::MovingOver);
}

void GearLiftIn::OnStart() {
  Walls(true, true);
  StartAtTop();
}

void GearLiftIn::PcCheck() { CheckDownKey(); }

void GearLiftIn::MoveDown() {
  StartSound();
  Walls(true, true);
  if (floor == Floor::Up) {
    mstatus = MoveStatus::Downing;
    Picture(downImg, movingDownSp);
    // Distance over speed: from y 10 to 4 at speed 2 takes 3 seconds. A speed of 0 or less gives 0
    // seconds instead of a division by zero. changePos has to lie below upPos for the time to be
    // positive.
    const double seconds = speed > 0 ? (upPos.y - changePos.y) / speed : 0;
    eng::Ref<GearLiftIn> self(this);
    world().scheduler().LocalMoveY(gameObject(), changePos.y, seconds).SetEase(eng::Ease::Linear).OnComplete([self] {
      if (self) self->ChangePos();
    });
  }
  Tint(downImg, true);
}

void GearLiftIn::ChangePos() {
  ArriveSound();
  ShowSceneOut1();
}

void GearLiftIn::ShowSceneOut1() {
  if (SceneEffectManager* effects = SceneEffectManager::Find(world())) {
    effects->PlayOutEffect();
  } else {
    // The chain goes on without the effect; the jump is then simply seen.
    eng::log::Error("{}: no SceneEffectManager to cover the jump", Path());
  }
  if (eng::CameraFollow* follow = eng::CameraFollow::Main()) {
    // Zeroed before the jump so that the camera does not glide after the cabin over the skipped
    // distance.
    follow->horizontalFollowSmoothness = 0;
    follow->verticalFollowSmoothness = 0;
  }
  eng::Ref<GearLiftIn> self(this);
  world().scheduler().DelayedCall(*this, kCoveredSeconds, [self] {
    if (self) self->MovingOver();
  });
}

void GearLiftIn::MovingOver() {
  RestUpDown();
  const eng::Vec3 p = transform().position();
  // Keeps x, takes the height of the lower stop and sets z to 0.
  transform().SetPosition(eng::Vec3(p.x, downPos.y, 0));
  if (floor == Floor::Up) {
    floor = Floor::Down;
    Walls(true, false);
    Tint(downImg, isOpenDown);
    Tint(upImg, true);
  }
  mstatus = MoveStatus::None;
  // Must stay ahead of ShowSceneIn1: the call that leads to ResumeGame is made there.
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
  ShowSceneIn1();
}

void GearLiftIn::ShowSceneIn1() {
  if (SceneEffectManager* effects = SceneEffectManager::Find(world())) effects->PlayInEffect();
  // Made after the pause, this call runs through it.
  eng::Ref<GearLiftIn> self(this);
  world().scheduler().DelayedCall(*this, kSmoothAfterSeconds, [self] {
    if (self) self->ResumeCameSmooth();
  });
}

void GearLiftIn::ResumeCameSmooth() {
  if (eng::CameraFollow* follow = eng::CameraFollow::Main()) CamerCtrolMove::RestoreFollowSmoothing(*follow);
  // Kept apart from the camera test, so the game resumes even when there is no main camera follow.
  if (GameManager* gm = GameManager::Instance()) gm->ResumeGame();
}

}  // namespace game
