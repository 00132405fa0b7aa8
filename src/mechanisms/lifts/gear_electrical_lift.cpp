// The electric lift's stops, orders and arrivals.
#include "mechanisms/lifts/gear_electrical_lift.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game {

using Floor = GearElectricalLift::Floor;

// Drives a lift between fixed stops. Keys and buttons lead to the same `Order` methods, which
// check the current stop; the `Move` methods then record the direction in `mstatus` and start the
// ride, and `MovingOver` settles the arrival. During a ride `floor` still names the stop being
// left, so the arrival works out the new stop from `floor` and `mstatus` together. In the loop, Up
// lies over Left, Left joins Right sideways, and Right lies over Down.
void GearElectricalLift::Describe(eng::Type<GearElectricalLift>& type) {
  type.Base<SideButtonLift>()
      .Field("liftId", &GearElectricalLift::liftId)
      .Enum("floor", &GearElectricalLift::floor,
            {{"Up", Floor::Up}, {"Middle", Floor::Middle}, {"Down", Floor::Down}, {"Left", Floor::Left}, {"Right", Floor::Right}})
      .Field("isOpenDown", &GearElectricalLift::isOpenDown)
      .Field("upPos", &GearElectricalLift::upPos)
      .Field("middlePos", &GearElectricalLift::middlePos)
      .Field("downPos", &GearElectricalLift::downPos)
      .Field("leftPos", &GearElectricalLift::leftPos)
      .Field("rightPos", &GearElectricalLift::rightPos)
      .Action("MoveUp", &GearElectricalLift::MoveUp)
      .Action("MoveDown", &GearElectricalLift::MoveDown)
      .Action("MoveLeft", &GearElectricalLift::MoveLeft)
      .Action("MoveRight", &GearElectricalLift::MoveRight)
      .Action("CallMoveUp", &GearElectricalLift::CallMoveUp)
      .Action("MovingOver", &GearElectricalLift::MovingOver)
      .Action("BtnClickUp", &GearElectricalLift::BtnClickUp)
      .Action("BtnClickDown", &GearElectricalLift::BtnClickDown)
      .Action("BtnClickLeft", &GearElectricalLift::BtnClickLeft)
      .Action("BtnClickRight", &GearElectricalLift::BtnClickRight);
}

void GearElectricalLift::OnStart() {
  if (Loop()) {
    // The loop begins at Left whatever `floor` was set to; only the stacked layout starts from the
    // field.
    floor = Floor::Left;
    Place(leftPos);
    mstatus = MoveStatus::None;
    Walls(true, true);
    // The flags run up, down, left, right: Left offers the rides up and right.
    Shown(true, false, false, true);
    Tint(upImg, false);
  } else {
    switch (floor) {
      case Floor::Up:
        Walls(false, true);
        Place(upPos);
        Shown(true, true, false, false);
        Tint(upImg, false);
        break;
      case Floor::Middle:
        Walls(true, false);
        Place(middlePos);
        break;
      default:
        Walls(false, true);
        Place(downPos);
        break;
    }
    mstatus = MoveStatus::None;
  }
  RestUpDown();
}

// --- orders -------------------------------------------------------------------------------------

void GearElectricalLift::OrderUp() {
  // In the loop the ride up from Down ends at Right and the one from Left at Up; when stacked,
  // Down leads to Middle and Middle to Up.
  if (Loop() ? (floor == Floor::Down || floor == Floor::Left) : (floor == Floor::Middle || floor == Floor::Down)) MoveUp();
}

void GearElectricalLift::OrderDown() {
  // Only the lowest section is gated: Right to Down in the loop, Middle to Down when stacked.
  // Leaving Up needs no `isOpenDown`, and neither does riding up out of Down.
  const Floor gated = Loop() ? Floor::Right : Floor::Middle;
  if (floor == Floor::Up || (floor == gated && isOpenDown)) MoveDown();
}

void GearElectricalLift::OrderLeft() {
  if (Loop() && floor == Floor::Right) MoveLeft();
}

void GearElectricalLift::OrderRight() {
  if (Loop() && floor == Floor::Left) MoveRight();
}

void GearElectricalLift::PcCheck() {
  // Ids other than 1 and 2 take no orders, although `Loop` counts every id but 1 as the loop.
  if (liftId != 1 && liftId != 2) return;
  const eng::Input& input = world().input();
  // `MayOrder` is asked afresh for each key, because an earlier key in the same frame may have
  // started a ride.
  if (input.GetKeyDown(eng::Key::W) && MayOrder()) OrderUp();
  if (input.GetKeyDown(eng::Key::S) && MayOrder()) OrderDown();
  if (!Loop()) return;
  if (input.GetKeyDown(eng::Key::A) && MayOrder()) OrderLeft();
  if (input.GetKeyDown(eng::Key::D) && MayOrder()) OrderRight();
}

void GearElectricalLift::BtnClickUp() {
  if (!MayTouch() || (liftId != 1 && liftId != 2)) return;
  eng::log::Info("向上运行");
  OrderUp();
}

void GearElectricalLift::BtnClickDown() {
  if (!MayTouch() || (liftId != 1 && liftId != 2)) return;
  eng::log::Info("向下运行");
  OrderDown();
}

void GearElectricalLift::BtnClickLeft() {
  if (!MayTouch() || liftId != 2) return;
  eng::log::Info("向左运行");
  OrderLeft();
}

void GearElectricalLift::BtnClickRight() {
  if (!MayTouch() || liftId != 2) return;
  OrderRight();
}

// --- moves --------------------------------------------------------------------------------------

void GearElectricalLift::MoveUp() {
  StartSound();
  Walls(true, true);
  const Floor below = Loop() ? Floor::Left : Floor::Middle;  // the stop under Up
  if (floor == below) {
    mstatus = MoveStatus::Upping;
    Picture(upImg, movingUpSp);
    // Target, then length of ride: with Up at y 10 and the stop below at 4, this passes 10 and 6,
    // and the way back passes 4 and 6.
    Move(false, upPos.y, upPos.y - (Loop() ? leftPos.y : middlePos.y));
  } else if (floor == Floor::Down) {
    const float to = Loop() ? rightPos.y : middlePos.y;
    mstatus = MoveStatus::Upping;
    Picture(upImg, movingUpSp);
    Move(false, to, to - downPos.y);
  }
  Tint(upImg, true);
}

void GearElectricalLift::MoveDown() {
  StartSound();
  Walls(true, true);
  if (floor == Floor::Up) {
    // In the loop this is only the first leg; `ArriveLoop` carries the ride on from Left to Right.
    const float to = Loop() ? leftPos.y : middlePos.y;
    mstatus = MoveStatus::Downing;
    Picture(downImg, movingDownSp);
    Move(false, to, upPos.y - to);
  } else if (floor == (Loop() ? Floor::Right : Floor::Middle)) {
    const float from = Loop() ? rightPos.y : middlePos.y;
    mstatus = MoveStatus::Downing;
    Picture(downImg, movingDownSp);
    Move(false, downPos.y, from - downPos.y);
  }
  Tint(downImg, true);
}

void GearElectricalLift::MoveLeft() { MoveSideways(false); }

void GearElectricalLift::MoveRight() { MoveSideways(true); }

void GearElectricalLift::MoveSideways(bool right) {
  StartSound();
  Walls(true, true);
  mstatus = right ? MoveStatus::Righting : MoveStatus::Lefting;
  const eng::Ref<eng::ui::Image>& button = right ? rightImg : leftImg;
  Picture(button, right ? movingRight : movingLeft);
  // The length is the same both ways, so it stays positive for a ride to the left as long as Right
  // has the larger x.
  Move(true, right ? rightPos.x : leftPos.x, rightPos.x - leftPos.x);
  Tint(button, true);
}

// --- arrivals -----------------------------------------------------------------------------------

void GearElectricalLift::MovingOver() {
  ArriveSound();
  if (Loop()) {
    ArriveLoop();
    return;
  }
  RestUpDown();
  // `floor` is the stop just left: Upping from Down means Middle, from Middle means Up. Any other
  // status is taken as a ride down.
  if (mstatus == MoveStatus::Upping) {
    if (floor == Floor::Middle) {
      floor = Floor::Up;
      Tint(downImg, true);
    } else if (floor == Floor::Down) {
      floor = Floor::Middle;
      if (isOpenDown) Tint(downImg, true);
    }
    Walls(false, false);
  } else if (floor == Floor::Up) {
    floor = Floor::Middle;
    Walls(false, true);
    Tint(downImg, isOpenDown);
    Tint(upImg, true);
  } else if (floor == Floor::Middle) {
    floor = Floor::Down;
    Walls(false, true);
    Tint(downImg, false);
    Tint(upImg, true);
  }
  // Cleared last, since the branches above read the direction from it.
  mstatus = MoveStatus::None;
}

void GearElectricalLift::ArriveLoop() {
  const MoveStatus was = mstatus;
  // Cleared before the branches, unlike in `MovingOver`: the arrival from Up starts a new ride,
  // and clearing afterwards would wipe out its Righting status.
  mstatus = MoveStatus::None;
  // Shared by both arrivals at Right. Coming up from Down the down button is lit outright; coming
  // from Left it follows `isOpenDown`.
  auto leftDown = [this](bool downWhite) {
    Shown(false, true, true, false);
    Tint(leftImg, true);
    Tint(downImg, downWhite);
    Picture(leftImg, leftSp);
    Picture(downImg, downSp);
  };
  // Shared by both arrivals at Left, the passing one from Up and the final one from Right.
  auto rightUp = [this] {
    Shown(true, false, false, true);
    Tint(rightImg, true);
    Tint(upImg, true);
    Walls(true, true);
    Picture(rightImg, rightSp);
    Picture(upImg, upSp);
  };
  // Each branch needs a matching pair of direction and departure stop; for any other pair `floor`
  // and the buttons stay as they are.
  if (was == MoveStatus::Upping && floor == Floor::Down) {
    floor = Floor::Right;
    leftDown(true);
    Walls(false, true);
  } else if (was == MoveStatus::Upping && floor == Floor::Left) {
    floor = Floor::Up;
    Shown(true, true, false, false);
    Tint(upImg, false);
    Tint(downImg, true);
    Walls(true, false);
    RestUpDown();
  } else if (was == MoveStatus::Downing && floor == Floor::Right) {
    floor = Floor::Down;
    Shown(true, true, false, false);
    Tint(upImg, true);
    Tint(downImg, true);
    Walls(false, true);
    Picture(leftImg, leftSp);
    Picture(downImg, downSp);
  } else if (was == MoveStatus::Downing && floor == Floor::Up) {
    // Must be Left before the ride goes on, because the next arrival recognises Right by Righting
    // together with Left.
    floor = Floor::Left;
    rightUp();
    MoveRight();  // the ride goes on to Right without stopping at Left
  } else if (was == MoveStatus::Lefting && floor == Floor::Right) {
    floor = Floor::Left;
    rightUp();
  } else if (was == MoveStatus::Righting && floor == Floor::Left) {
    floor = Floor::Right;
    leftDown(isOpenDown);
    Walls(true, false);
  }
}

}  // namespace game
