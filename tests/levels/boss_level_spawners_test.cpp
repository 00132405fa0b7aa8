// The boss levels' scripts in their real scenes: the store after the boss's result, in and out of
// the story, with the continue point at the marker the way on leads to (the power station's giant
// to Level_26, the laboratory's robot to the power room, Level_21), and the laboratory's side
// missions on entering.
#include "level_scene_fixture.h"

#include "levels/boss_level_spawners.h"
#include "services/destination.h"
#include "services/game_manager.h"

#include <algorithm>

namespace game::testing {
namespace {

class BossLevelsTest : public LevelSceneTest {};

TEST_F(BossLevelsTest, TheResultStoresTheWayOnOnlyInTheStoryAndPassesTheLevelOnce) {
  struct Case {
    const char* scene;
    const char* next;
    const char* arrival;
    eng::Vec3 at;  ///< The continue point older saves hold.
  };
  for (const Case& c : {Case{"Level_18", "Level_26", kEntryMarker, {205, -22, 0}},
                        Case{"Level_20", "Level_21", "fromLevel20", {-615, 710, 0}}}) {
    SCOPED_TRACE(c.scene);
    Load(c.scene);
    if (HasFatalFailure()) return;
    GameManager& game = *GameManager::Instance();
    auto* script = world->FindObjectOfType<IStoryMissionSave>();
    ASSERT_NE(script, nullptr);
    MemeryData& data = MemeryManager::Instance().memeryData;
    data.saveSenceName = c.scene;
    data.passedSence.clear();
    game.isStory = false;
    script->SaveStoryMission();
    EXPECT_EQ(data.saveSenceName, c.scene) << "no save outside the story";
    game.isStory = true;
    script->SaveStoryMission();
    script->SaveStoryMission();  // a second fight's result: passed once only
    EXPECT_EQ(data.saveSenceName, c.next);
    const auto marker = MarkerPosition(c.next, c.arrival);
    ASSERT_TRUE(marker);
    EXPECT_EQ(*marker, c.at);
    EXPECT_EQ(data.saveSencePos.x, marker->x);
    EXPECT_EQ(data.saveSencePos.y, marker->y);
    EXPECT_EQ(std::count(data.passedSence.begin(), data.passedSence.end(), c.scene), 1);
    EXPECT_EQ(world->Service<eng::Scenes>().current(), c.scene) << "the hero stays";
  }
}

TEST_F(BossLevelsTest, TheLaboratoryArenaCompletesSideMission38AndTakesOn39ThreeSecondsLater) {
  Mission(20, 0);
  MemeryManager& memory = MemeryManager::Instance();
  memory.UpdateSysMission(SysMission{38, 0});
  Load("Level_20");
  if (HasFatalFailure()) return;
  GameManager::Instance()->isStory = true;
  Load("Level_20");
  if (HasFatalFailure()) return;
  ASSERT_NE(memory.GetSysMission(38), nullptr);
  EXPECT_EQ(memory.GetSysMission(38)->missionStatus, 1);
  EXPECT_EQ(memory.GetSysMission(39), nullptr);
  Frames(185, "");
  ASSERT_NE(memory.GetSysMission(39), nullptr);
  EXPECT_EQ(memory.GetSysMission(39)->missionStatus, 0);
}

}  // namespace
}  // namespace game::testing
