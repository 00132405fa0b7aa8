// The power station's plain levels in their shipped scenes: the side missions the chapel and the
// brake hall end and give on entering in a story game, and the brake's levers opening the lift.
#include "level_scene_fixture.h"

#include "mechanisms/lifts/gear_lift_exit.h"
#include "puzzles/panels/switch_panel.h"
#include "services/game_manager.h"

namespace game::testing {
namespace {

class PowerStationTest : public LevelSceneTest {
 protected:
  SysMission* Side(int id) { return MemeryManager::Instance().GetSysMission(id); }
  /// `scene` loaded in a story game or from the level list; the game manager the first load made
  /// stays for the second.
  void Enter(const char* scene, bool story) {
    Mission(12, 0);
    Load(scene);
    if (HasFatalFailure()) return;
    ASSERT_NE(GameManager::Instance(), nullptr);
    GameManager::Instance()->isStory = story;
    MemeryManager::Instance().memeryData.sysMissionDic.reset();
    MemeryManager::Instance().UpdateSysMission(SysMission{20, 0});
    MemeryManager::Instance().UpdateSysMission(SysMission{26, 0});
    Load(scene);
  }
};

TEST_F(PowerStationTest, TheChapelAndTheBrakeHallMoveTheirSideMissionsOnlyInAStoryGame) {
  struct Case {
    const char* scene;
    bool story;
    int side20, side26, side27;  ///< Statuses after 3.1 s; -1: not given.
  } cases[] = {
      {"Level_7", true, 0, 0, -1},
      {"Level_8", true, 1, 0, -1},
      {"Level_8", false, 0, 0, -1},
      {"Level_9", true, 0, 1, 0},
      {"Level_9", false, 0, 0, -1},
  };
  auto status = [&](int id) { return Side(id) ? Side(id)->missionStatus : -1; };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.scene << " story " << c.story);
    NewWorld();
    Enter(c.scene, c.story);
    if (HasFatalFailure()) return;
    Seconds(2.9);
    EXPECT_EQ(status(27), -1) << "nothing given before 3 s";
    Seconds(0.2);
    EXPECT_EQ(status(20), c.side20);
    EXPECT_EQ(status(26), c.side26);
    EXPECT_EQ(status(27), c.side27);
  }
}

TEST_F(PowerStationTest, TheBrakesLeversStartDownUpDownDownUpDownAndTwoToFiveOpenTheLift) {
  Enter("Level_9", true);
  if (HasFatalFailure()) return;
  eng::GameObject* panelObject = Instantiate("puzzles/stationBrake");
  ASSERT_NE(panelObject, nullptr);
  auto* panel = panelObject->GetComponent<GearSwitch>();
  ASSERT_NE(panel, nullptr);
  world->Step();  // laid out
  std::string start;
  for (const auto& lever : panel->objs) start += lever->transform().localPosition().y == panel->upPosY ? 'U' : 'D';
  EXPECT_EQ(start, "DUDDUD");
  for (int lever : {2, 3, 4, 5}) {
    EXPECT_FALSE(panel->isOpened) << "before lever " << lever;
    panel->ChangeSwitchVector(panel->objs[lever - 1].get());
  }
  EXPECT_TRUE(panel->isOpened);
  auto* lift = world->FindObjectOfType<GearLiftExit>();
  ASSERT_NE(lift, nullptr);
  ASSERT_TRUE(lift->rightWall);
  EXPECT_TRUE(lift->rightWall->activeSelf()) << "shut until the panel has closed";
  Seconds(1.2);
  EXPECT_FALSE(lift->rightWall->activeSelf()) << "the cabin's east side open";
}

}  // namespace
}  // namespace game::testing
