// The elevator's placement, orders, wheel and guide arrow.
#include "mechanisms/lifts/gear_elevator.h"

#include "engine/core/input.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/canvas.h"
#include "services/memery_manager.h"

namespace game {

using Floor = GearElevator::Floor;

// Drives a three-floor cabin, one floor per order. A key or button leads to MoveUp or MoveDown,
// which set mstatus and start the ride; MovingOver, the arrival step, reads mstatus, steps floor
// and clears the status. Between those two calls floor still names the floor the cabin has left.
// InitePos sets the same state at once, without a ride. While the guide mission is open, a ride up
// also starts a blinking arrow and button, which MovingOver stops at the top.
void GearElevator::Describe(eng::Type<GearElevator>& type) {
  type.Base<PlayerLift>()
      .Enum("floor", &GearElevator::floor, {{"Up", Floor::Up}, {"Middle", Floor::Middle}, {"Down", Floor::Down}})
      .Field("upPos", &GearElevator::upPos)
      .Field("middlePos", &GearElevator::middlePos)
      .Field("downPos", &GearElevator::downPos)
      .Field("upWall", &GearElevator::upWall)
      .Field("middleWall", &GearElevator::middleWall)
      .Field("wheel", &GearElevator::wheel)
      .Field("guideArraw", &GearElevator::guideArraw)
      .Action("MoveUp", &GearElevator::MoveUp)
      .Action("MoveDown", &GearElevator::MoveDown)
      .Action("MovingOver", &GearElevator::MovingOver)
      .Action("ClickBtnUp", &GearElevator::ClickBtnUp)
      .Action("ClickBtnDown", &GearElevator::ClickBtnDown)
      .Action("ShowDownGuide", &GearElevator::ShowDownGuide)
      .Action("GuideAnim", &GearElevator::GuideAnim)
      .Action("InitePos", &GearElevator::InitePos);
}

// Both tests must hold: once the mission's status leaves 0, a ride up no longer starts the guide.
bool GearElevator::GuideMissionOpen() {
  const MainMission& mission = MemeryManager::Instance().GetCurMainMission();
  return mission.missionId == kGuideMission && mission.missionStatus == 0;
}

// A landing is barred while the cabin is elsewhere: Up passes (false, true), Middle (true, false)
// and Down (true, true). A barrier that is not set is skipped.
void GearElevator::Barriers(bool up, bool middle) {
  if (upWall) upWall->SetActive(up);
  if (middleWall) middleWall->SetActive(middle);
}

void GearElevator::Wheel(float torque) {
  if (!wheel) return;
  if (auto* body = wheel->GetComponent<eng::Rigidbody2D>()) body->AddTorqueImpulse(torque);
}

void GearElevator::InitePos(Floor at) {
  if (guideArraw) guideArraw->SetActive(false);
  switch (at) {
    case Floor::Up:
      Walls(true, false);
      Barriers(false, true);
      Place(upPos);
      break;
    case Floor::Middle:
      Walls(true, false);
      Barriers(true, false);
      Place(middlePos);
      break;
    default:
      Walls(false, true);
      Barriers(true, true);
      Place(downPos);
      break;
  }
  // Set together with the position, because the next order works out its start and target from
  // floor and not from where the cabin stands.
  floor = at;
  mstatus = MoveStatus::None;
  RestUpDown();
}

void GearElevator::PcCheck() {
  const eng::Input& input = world().input();
  if (input.GetKeyDown(eng::Key::W) && MayOrder()) MoveUp();
  if (input.GetKeyUp(eng::Key::S) && MayOrder()) MoveDown();  // on release, not on press
}

void GearElevator::ClickBtnUp() {
  if (MayTouch()) MoveUp();
}

void GearElevator::ClickBtnDown() {
  if (MayTouch()) MoveDown();
}

void GearElevator::MoveUp() {
  if (floor == Floor::Up) return;
  if (GuideMissionOpen()) GuideAnim();
  StartSound();
  Walls(true, true);
  Wheel(-kWheelTorque);
  // floor picks both ends of the ride. With stops at y 0, 10 and 25, a ride from Down goes to 10
  // over a distance of 10, and one from Middle goes to 25 over 15.
  const float from = floor == Floor::Middle ? middlePos.y : downPos.y;
  const float to = floor == Floor::Middle ? upPos.y : middlePos.y;
  mstatus = MoveStatus::Upping;
  Picture(upImg, movingUpSp);
  Move(false, to, to - from);
}

void GearElevator::MoveDown() {
  if (floor == Floor::Down) return;
  StartSound();
  Walls(true, true);
  Wheel(kWheelTorque);
  const float from = floor == Floor::Middle ? middlePos.y : upPos.y;
  const float to = floor == Floor::Middle ? downPos.y : middlePos.y;
  mstatus = MoveStatus::Downing;
  Picture(downImg, movingDownSp);
  // Subtracted the other way round from MoveUp, so the distance is positive here too: from Up at
  // 25 to Middle at 10 gives 15. Both rely on the stops being ordered by height.
  Move(false, to, from - to);
}

void GearElevator::StopBlink(const eng::Ref<eng::ui::Image>& button) {
  eng::Scheduler& scheduler = world().scheduler();
  if (guideArraw) {
    if (auto* group = guideArraw->GetComponent<eng::ui::CanvasGroup>()) {
      // Killing the tween can leave the alpha anywhere between full and 0, so it is put back to 1;
      // otherwise the arrow could come back half faded next time.
      scheduler.KillTarget(group);
      group->alpha = 1;
    }
    guideArraw->SetActive(false);
  }
  if (!button) return;
  if (auto* group = button->gameObject().GetComponent<eng::ui::CanvasGroup>()) {
    scheduler.KillTarget(group);
    group->alpha = 1;
  }
}

void GearElevator::MovingOver() {
  ArriveSound();
  // A status other than Upping is taken as a ride down. The status must be read before it is
  // cleared below, and one call moves floor by one step, so this should run once per ride.
  if (mstatus == MoveStatus::Upping) {
    if (floor == Floor::Middle) {
      floor = Floor::Up;
      Barriers(false, true);
    } else if (floor == Floor::Down) {
      floor = Floor::Middle;
      Barriers(true, false);
    }
    Walls(true, false);
  } else if (floor == Floor::Middle) {
    floor = Floor::Down;
    Walls(false, true);
    Barriers(true, true);
    StopBlink(downImg);
  } else if (floor == Floor::Up) {
    floor = Floor::Middle;
    Walls(true, false);
    Barriers(true, false);
  }
  // The ride began with a single impulse on the wheel, so its spin has to be stopped by hand here.
  if (wheel)
    if (auto* body = wheel->GetComponent<eng::Rigidbody2D>()) body->SetAngularVelocity(0);
  mstatus = MoveStatus::None;
  RestUpDown();
  // An arrival at Middle leaves the guide blinking, since the ride up from Down takes two orders
  // and ends at Up.
  if (floor == Floor::Up && GuideMissionOpen()) StopBlink(upImg);
}

// Fades the group's alpha to 0 and back without end. The group is passed as the tween's target,
// which is how StopBlink and GuideAnim find it again.
void GearElevator::Blink(eng::GameObject& button) {
  auto* group = button.GetComponent<eng::ui::CanvasGroup>();
  if (!group) return;
  eng::Ref<eng::ui::CanvasGroup> g(group);
  world()
      .scheduler()
      .Value(group->alpha, 0, kGuideSeconds, [g](float a) { if (g) g->alpha = a; }, group)
      .SetLoops(-1, eng::LoopType::PingPong);
}

void GearElevator::GuideAnim() {
  if (!guideArraw) return;
  auto* group = guideArraw->GetComponent<eng::ui::CanvasGroup>();
  // The second order of a ride from Down to Up comes here with the blink still running. Starting
  // another would take a half-faded alpha, say 0.4, as its brightest value.
  if (group && world().scheduler().IsTweening(group)) return;
  guideArraw->SetActive(true);
  Blink(*guideArraw);
  if (upImg) Blink(upImg->gameObject());
}

void GearElevator::ShowDownGuide() {
  if (!guideArraw) return;
  guideArraw->SetActive(true);
  // The negative y scale turns the arrow upside down, so it points the other way for the ride
  // down.
  guideArraw->transform().SetLocalScale(eng::Vec3(1, -1, 1));
  Blink(*guideArraw);
  if (downImg) Blink(downImg->gameObject());
}

}  // namespace game
