// The exit lift's rides, its walls by map and its exit.
#include "mechanisms/lifts/gear_lift_exit.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "services/scene_effect_manager.h"

namespace game {

using Floor = GearLiftExit::Floor;

// Runs a lift between an upper and a lower stop, with walls that depend on mapId. MoveUp and
// MoveDown set mstatus and start a ride; MovingOver turns mstatus into the new floor, sets that
// stop's walls and clears the status. StartOpen stands apart from the rides: it takes one wall
// away and blinks the down button. The store class at the end shares no state with the lift and
// loads the next scene from its save hook.
void GearLiftExit::Describe(eng::Type<GearLiftExit>& type) {
  type.Base<TwoStopLift>()
      .Field("mapId", &GearLiftExit::mapId)
      .Action("MoveUp", &GearLiftExit::MoveUp)
      .Action("MoveDown", &GearLiftExit::MoveDown)
      .Action("BtnClickUp", &GearLiftExit::BtnClickUp)
      .Action("StartOpen", &GearLiftExit::StartOpen);
}

void GearLiftExit::OnStart() {
  if (rightWall) rightWall->SetActive(true);
  // Comes before the switch, so that a map's own walls, position and tints have the last word.
  StartAtTop();
  // Each map's shaft: which walls stand at the start.
  switch (mapId) {
    case 9:
      if (leftWall) leftWall->SetActive(true);
      break;
    case 13:
      if (leftWall) leftWall->SetActive(false);
      break;
    case 16:
      Walls(true, false);
      break;
    case 18:  // starts below
      if (leftWall) leftWall->SetActive(true);
      Place(downPos);
      Tint(upImg, true);
      Tint(downImg, false);
      break;
    case 24:
      Walls(true, true);
      break;
    default:
      break;
  }
}

void GearLiftExit::PcCheck() {
  CheckDownKey();
  // The floor is tested before the call because MoveUp plays its sound and sets the walls ahead of
  // its own floor test.
  if (world().input().GetKeyDown(eng::Key::W) && floor == Floor::Down && MayOrder()) MoveUp();
}

void GearLiftExit::BtnClickUp() {
  // Logged for every click, including one that the next line turns down.
  eng::log::Info("向上运行");
  if (floor == Floor::Down && MayTouch()) MoveUp();
}

void GearLiftExit::MoveDown() {
  StartSound();
  Walls(true, true);
  if (floor == Floor::Up) {
    mstatus = MoveStatus::Downing;
    Picture(downImg, movingDownSp);
    Move(false, downPos.y, upPos.y - downPos.y);
  }
  Tint(downImg, true);
}

void GearLiftExit::MoveUp() {
  StartSound();
  Walls(true, true);
  if (floor == Floor::Down) {
    mstatus = MoveStatus::Upping;
    Picture(upImg, movingUpSp);
    Move(false, upPos.y, upPos.y - downPos.y);
  }
  Tint(downImg, true);
}

void GearLiftExit::MovingOver() {
  // No arrival sound on this lift.
  RestUpDown();
  const bool atBottom = mstatus == MoveStatus::Downing;
  if (atBottom) {
    floor = Floor::Down;
    Walls(false, true);
    Tint(upImg, true);
    if (mapId != 24) Tint(downImg, isOpenDown);
  } else if (mstatus == MoveStatus::Upping) {
    floor = Floor::Up;
    // On other maps an arrival at the top leaves the walls as MoveUp set them, apart from the
    // right wall of map 16 below.
    if (mapId == 24) {
      Walls(false, true);
      Tint(downImg, false);
    }
  }
  mstatus = MoveStatus::None;
  // Runs after either ride, because both MoveUp and MoveDown put this wall back.
  if (mapId == 16 && rightWall) rightWall->SetActive(false);
}

void GearLiftExit::StartOpen() {
  eng::Ref<eng::GameObject>& side = mapId == 24 ? leftWall : rightWall;
  if (side) side->SetActive(false);
  if (!downImg) return;
  Tint(downImg, false);
  eng::Ref<eng::ui::Image> button = downImg;
  // One number drives the three colour channels, so the red values of kGrey and kWhite stand for
  // the whole colour. The callback holds its own reference and checks it, as the button may be
  // gone before the blink ends.
  world()
      .scheduler()
      .Value(kGrey.r, kWhite.r, kBlinkSeconds,
             [button](float v) {
               if (button) button->color = eng::Color{v, v, v, 1};
             },
             downImg.get())
      .SetLoops(kBlinkLoops, eng::LoopType::PingPong);
}

void GearLiftExitStore::Describe(eng::Type<GearLiftExitStore>& type) { type.Base<BaseNet>(); }

void GearLiftExitStore::UpdateMemeryDataOverCall() {
  SceneEffectManager* loader = SceneEffectManager::Find(world());
  // Without the manager the scene does not change; the error names this object and the scene it
  // could not reach.
  if (!loader) {
    eng::log::Error("{}: no SceneEffectManager to go on to {}", Path(), kNextScene);
    return;
  }
  loader->LoadScene({kNextScene, ""});
}

}  // namespace game
