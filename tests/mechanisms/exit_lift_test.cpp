// The exit and transfer lifts from their shipped templates with the real hero aboard: the exit
// lift's walls by map, map 18's lower start, its exit side, a ride down and up by the keys and
// its store; the transfer lift's ride to its change point and the jump under the cover.
#include "level_fixture.h"

#include "engine/content/templates.h"
#include "mechanisms/lifts/gear_lift_exit.h"
#include "mechanisms/lifts/gear_lift_in.h"
#include "services/game_manager.h"
#include "services/sence_manager.h"

namespace game::testing {
namespace {

// Fixture for the lift rides. The tests place the hero through heroObject and drive the lift with
// one-frame key presses, then count frames at 60 a second, so the waits hold only for that frame
// rate and the ride speed of 60 units a second.
class ExitLiftTest : public LevelPieceTest {
 protected:
  GearLiftExit* Lift(int mapId) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate("mechanisms/lifts/exitLift", eng::Vec3(0, 0, 0), 0);
    EXPECT_NE(o, nullptr);
    auto* lift = o->GetComponent<GearLiftExit>();
    // The map and the two stops are set between the instantiation and the first frame, because the
    // walls and the starting height are expected to follow from them once the lift has run its
    // first frames.
    lift->mapId = mapId;
    lift->upPos = eng::Vec3(400, 120, 0);  // away from the hero unless a test rides
    lift->downPos = eng::Vec3(400, 0, 0);
    return lift;
  }
  // A missing wall and a hidden one both count as off, so a case's false does not tell which of
  // the two it met.
  static bool On(const eng::Ref<eng::GameObject>& wall) { return wall && wall->activeSelf(); }
};

TEST_F(ExitLiftTest, EachMapArrangesItsWallsAndItsExitSide) {
  // Each row gives the walls before and after StartOpen. Map 9 starts shut on both sides and loses
  // the right wall, map 24 loses the left one, map 13 ends with neither, and map 16 starts with
  // the left wall alone and keeps it.
  struct Case {
    int map;
    bool left, right;          // at the start
    bool openLeft, openRight;  // after StartOpen
  };
  const Case cases[] = {
      {9, true, true, true, false},  {13, false, true, false, false}, {16, true, false, true, false},
      {18, true, true, true, false}, {24, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    GearLiftExit* lift = Lift(c.map);
    Frames(2);
    EXPECT_EQ(On(lift->leftWall), c.left);
    EXPECT_EQ(On(lift->rightWall), c.right);
    lift->StartOpen();
    EXPECT_EQ(On(lift->leftWall), c.openLeft);
    EXPECT_EQ(On(lift->rightWall), c.openRight);
    // Read before another frame runs, while the button still has its resting colour; the same
    // button has to differ 30 frames later.
    EXPECT_EQ(lift->downImg->color, PlayerLift::kGrey);
    Frames(30);
    EXPECT_NE(lift->downImg->color, PlayerLift::kGrey) << "the opened button blinks";
    const float y = lift->transform().position().y;
    EXPECT_FLOAT_EQ(y, c.map == 18 ? 0 : 120) << "map 18 starts below";
    if (c.map == 18) {
      EXPECT_EQ(lift->upImg->color, PlayerLift::kWhite);
    }
    // The next case builds its lift at the same place, so this one is removed first and given two
    // frames to go.
    world->Destroy(&lift->gameObject());
    Frames(2);
  }
}

TEST_F(ExitLiftTest, TheHeroRidesDownByTheKeyAndUpAgainAndSWorksFromTheTopOnceMore) {
  SetPc(true);
  GearLiftExit* lift = Lift(9);
  lift->upPos = eng::Vec3(0, 60, 0);
  lift->downPos = eng::Vec3(0, 0, 0);
  Frames(2);
  // Two units above the platform's height of 60, so that he settles on it during the next 20
  // frames and is aboard when the key comes.
  heroObject->transform().SetPosition(eng::Vec3(0, 62, 0));
  Frames(20);
  Key(eng::Key::S, true);
  Frames(1);
  Key(eng::Key::S, false);
  Frames(2);
  EXPECT_EQ(lift->mstatus, MoveStatus::Downing);
  // The ride takes 60 / 60 = 1 s, or 60 frames; 70 more after the three already run leave a margin
  // for the arrival.
  Frames(70);  // 60 units at 60 a second
  EXPECT_EQ(lift->floor, GearLiftExit::Floor::Down);
  EXPECT_FALSE(On(lift->leftWall)) << "open on the lower side";
  Key(eng::Key::W, true);
  Frames(1);
  Key(eng::Key::W, false);
  Frames(75);
  EXPECT_EQ(lift->floor, GearLiftExit::Floor::Up);
  EXPECT_TRUE(On(lift->leftWall)) << "the closed walls stay closed at the top";
  // The second press at the top shows that a finished round trip does not use the lift up.
  Key(eng::Key::S, true);
  Frames(1);
  Key(eng::Key::S, false);
  Frames(2);
  EXPECT_EQ(lift->mstatus, MoveStatus::Downing);
}

TEST_F(ExitLiftTest, AStoreMadeOnTheLiftGoesOnToLevel10OnceWritten) {
  eng::GameObject* effects = world->Service<eng::Templates>().Instantiate("ui/SceneEffectManager");
  ASSERT_NE(effects, nullptr);
  effects->SetName("SceneEffectManager");
  GearLiftExit* lift = Lift(9);
  Frames(2);
  lift->gameObject().GetComponent<GearLiftExitStore>()->UpdateMemeryData();
  // About 3.3 s for the write and what follows it. The check then reads the travel target, not the
  // scene that is loaded.
  Frames(200);
  EXPECT_EQ(SenceManager::Instance()->travel().scene, GearLiftExitStore::kNextScene);
}

TEST_F(ExitLiftTest, TheTransferLiftRidesToItsChangePointAndJumpsToItsStopUnderTheCover) {
  SetPc(true);
  eng::GameObject* effects = world->Service<eng::Templates>().Instantiate("ui/SceneEffectManager");
  ASSERT_NE(effects, nullptr);
  effects->SetName("SceneEffectManager");
  eng::GameObject* o = world->Service<eng::Templates>().Instantiate("mechanisms/lifts/transferLift");
  ASSERT_NE(o, nullptr);
  auto* lift = o->GetComponent<GearLiftIn>();
  lift->upPos = eng::Vec3(0, 120, 0);
  lift->changePos = eng::Vec3(0, 60, 0);
  // From the change point to here is 260 units, over 4 s at riding speed, so being here 15 frames
  // after still standing at 60 can only be a jump.
  lift->downPos = eng::Vec3(0, -200, 0);
  Frames(2);
  heroObject->transform().SetPosition(eng::Vec3(0, 122, 0));
  Frames(20);
  Key(eng::Key::S, true);
  Frames(1);
  Key(eng::Key::S, false);
  Frames(65);  // 60 units at 60 a second
  EXPECT_FLOAT_EQ(o->transform().position().y, 60) << "at the change point";
  Frames(80);
  EXPECT_FLOAT_EQ(o->transform().position().y, 60) << "it waits there under the cover";
  Frames(15);
  EXPECT_FLOAT_EQ(o->transform().position().y, -200) << "jumped to its stop";
  EXPECT_EQ(lift->floor, GearLiftIn::Floor::Down);
  EXPECT_TRUE(On(lift->leftWall));
  EXPECT_FALSE(On(lift->rightWall));
  // Ten frames are about 0.17 s, enough to pass the 0.1 s pause.
  Frames(10);
  EXPECT_FALSE(GameManager::Instance()->paused) << "the pause after the jump ends 0.1 s later";
  Key(eng::Key::S, true);
  Frames(1);
  Key(eng::Key::S, false);
  Frames(2);
  EXPECT_EQ(lift->mstatus, MoveStatus::None) << "no way back, no second ride";
}

}  // namespace
}  // namespace game::testing
