// The lifts the hero drives, with the shipped cabins and the real hero standing in them: the key
// table of each lift, orders refused while moving or out of reach, the loop lift riding on from up
// to right, the elevator's S on release and the five-floor lift's gates.
#include "level_fixture.h"

#include "engine/content/templates.h"
#include "engine/ui/canvas.h"
#include "mechanisms/lifts/gear_electrical_lift.h"
#include "mechanisms/lifts/gear_elevator.h"
#include "mechanisms/lifts/gear_trigger_lift.h"
#include "engine/render/renderer.h"
#include "ui/touch/touch_target_size.h"

namespace game::testing {
namespace {

// Drives lifts made from their templates frame by frame, at 60 frames a second, and checks the
// stop reached, the direction of travel, the walls, the arrow pictures and where the hero ends up.
// A test makes a lift, writes the stop positions into its fields, lets a few frames run and then
// gives orders by simulated keys, by the touch button handlers or by calling the move methods
// directly. The fixture starts in desktop mode, where the touch buttons do nothing, so a test of
// those buttons must switch the mode first. Waits follow from distance over speed: 60 units take
// 60 frames, and most waits add a frame or two of margin.
class LiftTest : public LevelPieceTest {
 protected:
  void SetUp() override {
    LevelPieceTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // rest would run on a half-built level.
    if (HasFatalFailure()) return;
    SetPc(true);
  }
  template <class L>
  L* MakeLift(const char* path) {
    eng::GameObject* o = Instantiate(path, {0, 0});
    EXPECT_NE(o, nullptr) << path;
    // A missing template or component comes back as null after at most a non-fatal failure, so a
    // caller must ASSERT on the result before using it.
    return o ? o->GetComponent<L>() : nullptr;
  }
  // Covers both edges of a key, one frame down and one frame up, so it serves orders given on the
  // press as well as those given on release. Two frames have passed when it returns, so an
  // accepted ride is already under way.
  void Press(eng::Key key) {
    Key(key, true);
    Frames(1);
    Key(key, false);
    Frames(1);
  }
  static float LiftY(const PlayerLift& lift) { return lift.transform().position().y; }
};

TEST_F(LiftTest, TheStackedLiftFollowsItsKeyTableCarriesTheHeroAndRefusesOrdersOnTheWay) {
  auto* lift = MakeLift<GearElectricalLift>("mechanisms/lifts/stackedLift");
  ASSERT_NE(lift, nullptr);
  // The stops are 60 apart, which makes each ride one second. The lowest stop keeps the position
  // it has from the template.
  lift->middlePos = {0, 60, 0};
  lift->upPos = {0, 120, 0};
  using F = GearElectricalLift::Floor;
  Frames(5);
  ASSERT_TRUE(lift->CheckReachOpenArea()) << "the hero stands in the cabin";
  EXPECT_TRUE(lift->rightWall->activeSelf());
  EXPECT_FALSE(lift->leftWall->activeSelf());

  Press(eng::Key::S);
  EXPECT_EQ(lift->mstatus, MoveStatus::None) << "S at the lowest stop does nothing";
  lift->BtnClickUp();
  EXPECT_EQ(lift->mstatus, MoveStatus::None) << "the touch buttons do nothing on the desktop";

  Press(eng::Key::W);
  EXPECT_EQ(lift->mstatus, MoveStatus::Upping);
  EXPECT_TRUE(lift->leftWall->activeSelf() && lift->rightWall->activeSelf()) << "closed on the way";
  EXPECT_EQ(lift->upImg->sprite.path, lift->movingUpSp.path);
  Press(eng::Key::S);
  EXPECT_EQ(lift->mstatus, MoveStatus::Upping) << "an order on the way is ignored";
  // The W press and the refused S press have already used part of the ride, so 60 more frames are
  // enough to arrive.
  Frames(60);  // 60 units at 60 per second
  EXPECT_EQ(lift->floor, F::Middle);
  EXPECT_EQ(lift->mstatus, MoveStatus::None);
  EXPECT_NEAR(LiftY(*lift), 60, 0.01);
  EXPECT_NEAR(Y(), 60, 2) << "the cabin carried him";
  EXPECT_EQ(lift->upImg->sprite.path, lift->upSp.path);

  Press(eng::Key::S);
  EXPECT_EQ(lift->mstatus, MoveStatus::None) << "the lowest section is shut";

  Press(eng::Key::W);
  Frames(62);
  EXPECT_EQ(lift->floor, F::Up);
  // Leaving the top needs no open section. Only the ride from Middle to Down waits for isOpenDown,
  // which is why this S is obeyed and the one at Middle above was not.
  Press(eng::Key::S);
  Frames(62);
  EXPECT_EQ(lift->floor, F::Middle);
  EXPECT_EQ(lift->downImg->color, PlayerLift::kGrey) << "arriving down at a shut section greys the button";
  EXPECT_EQ(lift->upImg->color, PlayerLift::kWhite);

  lift->isOpenDown = true;  // as its wall switch does
  Press(eng::Key::S);
  Frames(62);
  EXPECT_EQ(lift->floor, F::Down);
  EXPECT_NEAR(Y(), 0, 2);

  // Out of reach nothing answers.
  heroObject->transform().SetPosition(eng::Vec3(150, 0, 0));
  // Gives the lift time to notice that the hero has gone before the key is pressed.
  Frames(10);
  Press(eng::Key::W);
  EXPECT_EQ(lift->mstatus, MoveStatus::None);
}

TEST_F(LiftTest, TheLoopLiftGoingDownFromUpRidesOnToRightAndItsSidewaysOrdersFollowTheTable) {
  auto* lift = MakeLift<GearElectricalLift>("mechanisms/lifts/loopLift");
  ASSERT_NE(lift, nullptr);
  // The legs differ in length: Up to Left is 60 units, or 60 frames, and Left to Right is 120
  // units, or 120 frames. The stop at downPos is never reached here.
  lift->upPos = {0, 60, 0};
  lift->leftPos = {0, 0, 0};
  lift->rightPos = {120, 0, 0};
  lift->downPos = {120, -60, 0};
  using F = GearElectricalLift::Floor;
  Frames(2);
  EXPECT_EQ(lift->floor, F::Left);
  EXPECT_FALSE(lift->downImg->gameObject().activeSelf());
  EXPECT_TRUE(lift->rightImg->gameObject().activeSelf());

  Press(eng::Key::A);
  EXPECT_EQ(lift->mstatus, MoveStatus::None) << "A only from the right stop";
  Press(eng::Key::W);
  Frames(62);
  ASSERT_EQ(lift->floor, F::Up);

  lift->MoveDown();
  // Just one frame more than the 60 the first leg takes, so the checks see the moment after Left
  // is reached, when the second leg has already begun.
  Frames(61);  // 1 s down to Left ...
  EXPECT_EQ(lift->floor, F::Left);
  EXPECT_EQ(lift->mstatus, MoveStatus::Righting) << "... and on without stopping";
  Frames(121);  // 2 s across
  EXPECT_EQ(lift->floor, F::Right);
  EXPECT_EQ(lift->mstatus, MoveStatus::None);
  EXPECT_NEAR(lift->transform().position().x, 120, 0.01);
  EXPECT_EQ(lift->downImg->color, PlayerLift::kGrey) << "the section below is shut";

  lift->MoveLeft();
  Frames(122);
  EXPECT_EQ(lift->floor, F::Left);
  // At Left both walls stay up, unlike the stacked lift at its lowest stop, which leaves its left
  // side open.
  EXPECT_TRUE(lift->leftWall->activeSelf() && lift->rightWall->activeSelf());
}

TEST_F(LiftTest, TheElevatorGoesDownWhenSIsLetGoAndUpWhenWIsPressed) {
  auto* lift = MakeLift<GearElevator>("mechanisms/lifts/elevator");
  ASSERT_NE(lift, nullptr);
  lift->downPos = {0, 0, 0};
  lift->middlePos = {0, 60, 0};
  lift->upPos = {0, 120, 0};
  // Places the lift after the stops are filled in, since the starting floor refers to one of those
  // positions.
  lift->InitePos(GearElevator::Floor::Down);
  Frames(2);
  Press(eng::Key::W);
  EXPECT_EQ(lift->mstatus, MoveStatus::Upping);
  Frames(62);
  ASSERT_EQ(lift->floor, GearElevator::Floor::Middle);

  Key(eng::Key::S, true);
  // Half a second of holding would show a ride if the press itself, or the held key, counted as
  // the order.
  Frames(30);
  EXPECT_EQ(lift->mstatus, MoveStatus::None) << "holding S does nothing";
  Key(eng::Key::S, false);
  Frames(1);
  EXPECT_EQ(lift->mstatus, MoveStatus::Downing) << "letting it go rides down";
  Frames(62);
  EXPECT_EQ(lift->floor, GearElevator::Floor::Down);
  EXPECT_FALSE(lift->leftWall->activeSelf());
  EXPECT_TRUE(lift->rightWall->activeSelf());
}

TEST_F(LiftTest, TheFiveFloorLiftDescendsOnlyThroughAnOpenGateAndItsButtonsWorkOnTouch) {
  auto* lift = MakeLift<GearTriggerLift>("mechanisms/lifts/fiveFloorLift");
  ASSERT_NE(lift, nullptr);
  // Floors are numbered from the top, so One is the highest at 240 and Five the lowest at 0. The
  // cabin was made at height 0, which agrees with the floor set below.
  lift->onePos = {0, 240, 0};
  lift->twoPos = {0, 180, 0};
  lift->threePos = {0, 120, 0};
  lift->fourPos = {0, 60, 0};
  lift->fivePos = {0, 0, 0};
  lift->floor = GearTriggerLift::Floor::Five;
  // Must come before the button calls, because the handlers ignore them in desktop mode.
  SetPc(false);
  Frames(2);
  lift->BtnClickDown();
  EXPECT_EQ(lift->mstatus, MoveStatus::None) << "the lowest floor served";
  lift->BtnClickUp();
  EXPECT_EQ(lift->mstatus, MoveStatus::Upping);
  lift->BtnClickDown();
  EXPECT_EQ(lift->mstatus, MoveStatus::Upping) << "ignored on the way";
  Frames(62);
  ASSERT_EQ(lift->floor, GearTriggerLift::Floor::Four);
  EXPECT_NEAR(Y(), 60, 2) << "carried up";
  lift->BtnClickDown();
  EXPECT_EQ(lift->mstatus, MoveStatus::None) << "floor four's gate is shut";
  *lift->Gate(4) = true;  // as its floor switch does
  lift->BtnClickDown();
  EXPECT_EQ(lift->mstatus, MoveStatus::Downing);
  Frames(62);
  // Gate four governs the ride from floor four to floor five, and its opening leaves gate five
  // shut, hence the grey arrow on arrival.
  EXPECT_EQ(lift->floor, GearTriggerLift::Floor::Five);
  EXPECT_EQ(lift->downImg->color, PlayerLift::kGrey) << "floor five's gate is shut";
}


TEST_F(LiftTest, OnAPhoneEveryLiftsArrowsAreAFingertipWideAndApart) {
  SetPc(false);
  for (const char* path : {"mechanisms/lifts/exitLift", "mechanisms/lifts/stackedLift", "mechanisms/lifts/loopLift",
                           "mechanisms/lifts/fiveFloorLift", "mechanisms/lifts/elevator"}) {
    // A small and a large landscape window, since the size of a target in dp depends on the window
    // it is laid out in.
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{2400, 1080}}) {
      SCOPED_TRACE(::testing::Message() << path << " at " << w << "x" << h);
      world->Service<eng::Renderer>().SetWindowSize(w, h);
      eng::GameObject* lift = Instantiate(path, {0, 0});
      ASSERT_NE(lift, nullptr);
      Frames(2);
      eng::GameObject* buttons = lift->FindChild("buttons");
      ASSERT_NE(buttons, nullptr);
      const auto targets = TouchTargetsUnder(*buttons);
      EXPECT_FALSE(targets.empty());
      // The shorter side is what counts, so a long thin arrow does not pass. The 0.01 only absorbs
      // float rounding.
      for (const TouchTarget& t : targets) EXPECT_GE(t.shortDp, TouchTargetSize::kFingerDp - 0.01f) << t.path;
      for (size_t i = 0; i < targets.size(); ++i)
        for (size_t j = i + 1; j < targets.size(); ++j) {
          const TouchTarget &a = targets[i], &b = targets[j];
          // Compares each pair once and asks that one target end before the other begins along x,
          // with half a unit of slack. Height is not considered, so arrows placed one above the
          // other would fail.
          EXPECT_TRUE(a.max.x <= b.min.x + 0.5f || b.max.x <= a.min.x + 0.5f) << a.path << " overlaps " << b.path;
        }
      // Removed before the next round, so that two lifts never share the spot where the hero
      // stands.
      world->Destroy(lift);
      Frames(1);
    }
  }
}

TEST_F(LiftTest, TheElevatorsGuideBlinksOnTheRideUpOfMissionSevenAndStopsAtTheTop) {
  auto* lift = MakeLift<GearElevator>("mechanisms/lifts/elevator");
  ASSERT_NE(lift, nullptr);
  lift->downPos = {0, 0, 0};
  lift->middlePos = {0, 60, 0};
  lift->upPos = {0, 120, 0};
  Data().curMissionId = GearElevator::kGuideMission;
  // The guide depends on the mission's progress, so both the current mission and its status are
  // set before the lift is placed.
  MemeryManager::Instance().GetMainMission(GearElevator::kGuideMission).missionStatus = 0;
  lift->InitePos(GearElevator::Floor::Middle);
  Frames(2);
  EXPECT_FALSE(lift->guideArraw->activeSelf()) << "placing hides it";
  auto* arrowAlpha = lift->guideArraw->GetComponent<eng::ui::CanvasGroup>();
  lift->MoveUp();
  EXPECT_TRUE(lift->guideArraw->activeSelf());
  // The ride takes 60 frames. Six frames in, the arrow is caught in mid-blink, and the 60 that
  // follow carry the lift past its arrival.
  Frames(6);
  EXPECT_LT(arrowAlpha->alpha, 1) << "blinking";
  Frames(60);
  EXPECT_EQ(lift->floor, GearElevator::Floor::Up);
  EXPECT_FALSE(lift->guideArraw->activeSelf()) << "at the top the guide is done";
  EXPECT_FLOAT_EQ(arrowAlpha->alpha, 1);
  // The up button's own alpha has to be full again too, or it would stay half faded once the guide
  // ends.
  EXPECT_FLOAT_EQ(lift->upImg->gameObject().GetComponent<eng::ui::CanvasGroup>()->alpha, 1);

  lift->ShowDownGuide();
  EXPECT_TRUE(lift->guideArraw->activeSelf());
  EXPECT_FLOAT_EQ(lift->guideArraw->transform().localScale().y, -1) << "pointing down";
}

}  // namespace
}  // namespace game::testing
