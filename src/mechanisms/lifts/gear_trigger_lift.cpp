// The five-floor lift's orders and arrivals.
#include "mechanisms/lifts/gear_trigger_lift.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <cmath>

namespace game {

using Floor = GearTriggerLift::Floor;

// Moves a cabin between five stops, one floor per order. Floors are numbered from the top, so
// going up lowers the number and going down raises it. MoveUp and MoveDown take the target from
// floor and set mstatus; MovingOver then steps floor by one in that direction. Going down also
// needs the gate flag of the floor being left, while going up asks for none.
void GearTriggerLift::Describe(eng::Type<GearTriggerLift>& type) {
  const std::initializer_list<std::pair<const char*, Floor>> floors{
      {"One", Floor::One}, {"Two", Floor::Two}, {"Three", Floor::Three}, {"Four", Floor::Four}, {"Five", Floor::Five}};
  type.Base<SideButtonLift>()
      .Enum("floor", &GearTriggerLift::floor, floors)
      .Enum("maxFloor", &GearTriggerLift::maxFloor, floors)
      .Field("onePos", &GearTriggerLift::onePos)
      .Field("twoPos", &GearTriggerLift::twoPos)
      .Field("threePos", &GearTriggerLift::threePos)
      .Field("fourPos", &GearTriggerLift::fourPos)
      .Field("fivePos", &GearTriggerLift::fivePos)
      .Field("isOpenOne", &GearTriggerLift::isOpenOne)
      .Field("isOpenTwo", &GearTriggerLift::isOpenTwo)
      .Field("isOpenThree", &GearTriggerLift::isOpenThree)
      .Field("isOpenFour", &GearTriggerLift::isOpenFour)
      .Field("isOpenFive", &GearTriggerLift::isOpenFive)
      .Action("MoveUp", &GearTriggerLift::MoveUp)
      .Action("MoveDown", &GearTriggerLift::MoveDown)
      .Action("CallMoveUp", &GearTriggerLift::CallMoveUp)
      .Action("MovingOver", &GearTriggerLift::MovingOver)
      .Action("BtnClickUp", &GearTriggerLift::BtnClickUp)
      .Action("BtnClickDown", &GearTriggerLift::BtnClickDown);
}

// Hands out the address of the live flag, so a write through it opens or shuts that floor's gate
// at once.
bool* GearTriggerLift::Gate(int n) {
  switch (n) {
    case 1: return &isOpenOne;
    case 2: return &isOpenTwo;
    case 3: return &isOpenThree;
    case 4: return &isOpenFour;
    case 5: return &isOpenFive;
    default: return nullptr;
  }
}

const eng::Vec3& GearTriggerLift::Stop(Floor f) const {
  switch (f) {
    case Floor::One: return onePos;
    case Floor::Two: return twoPos;
    case Floor::Three: return threePos;
    case Floor::Four: return fourPos;
    // Five, and any value outside the enum.
    default: return fivePos;
  }
}

// Does not move the cabin. It must already stand at the stop named by floor, because rides measure
// their distance from that stop.
void GearTriggerLift::OnStart() {
  Walls(false, false);
  Shown(true, true, false, false);
  Tint(upImg, false);
  mstatus = MoveStatus::None;
  RestUpDown();
}

void GearTriggerLift::PcCheck() {
  const eng::Input& input = world().input();
  if (input.GetKeyDown(eng::Key::W) && MayOrder() && floor != Floor::One) MoveUp();
  if (input.GetKeyDown(eng::Key::S) && MayOrder() && floor != maxFloor) MoveDown();
}

void GearTriggerLift::BtnClickUp() {
  if (!MayTouch()) return;
  eng::log::Info("向上运行");
  // One is the top floor, so there is nothing above it.
  if (floor != Floor::One) MoveUp();
}

void GearTriggerLift::BtnClickDown() {
  if (!MayTouch()) return;
  eng::log::Info("向下运行");
  if (floor != maxFloor) MoveDown();
}

void GearTriggerLift::MoveUp() {
  Walls(true, true);
  if (floor == Floor::One) return;
  mstatus = MoveStatus::Upping;
  Picture(upImg, movingUpSp);
  Tint(upImg, true);
  // From Three, 3 - 1 gives Two: with twoPos.y at 30 and threePos.y at 20 the cabin goes to 30
  // over a distance of 10.
  const float to = Stop(static_cast<Floor>(static_cast<int>(floor) - 1)).y;
  Move(false, to, to - Stop(floor).y);
  StartSound();
}

void GearTriggerLift::MoveDown() {
  // Five is tested apart from maxFloor because 5 + 1 names no floor, whatever maxFloor is set to.
  if (floor == maxFloor || floor == Floor::Five) return;
  // The gate is that of the floor being left: going from Two to Three needs isOpenTwo, not
  // isOpenThree. A refusal returns before anything has changed.
  const bool* gate = Gate(static_cast<int>(floor));
  if (!gate || !*gate) return;
  const float to = Stop(static_cast<Floor>(static_cast<int>(floor) + 1)).y;
  Move(false, to, Stop(floor).y - to);
  mstatus = MoveStatus::Downing;
  Picture(downImg, movingDownSp);
  Tint(downImg, true);
  Walls(true, true);
  StartSound();
}

void GearTriggerLift::MovingOver() {
  ArriveSound();
  RestUpDown();
  // A status other than Upping counts as a ride down. Every call shifts floor by one, so a second
  // call for the same ride would put floor out of step with the cabin.
  if (mstatus == MoveStatus::Upping) {
    floor = static_cast<Floor>(static_cast<int>(floor) - 1);
  } else {
    floor = static_cast<Floor>(static_cast<int>(floor) + 1);
    const bool* gate = Gate(static_cast<int>(floor));
    // Follows RestUpDown, so the gate of the floor just reached decides the down button's tint.
    // After a ride up this step is left out.
    Tint(downImg, gate && *gate);
  }
  Walls(false, false);
  mstatus = MoveStatus::None;
}

}  // namespace game
