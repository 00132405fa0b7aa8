// The power station's script in the real Level_18 scene: the store after its giant, in and out of
// the story, with the continue point at the marker its way on leads to.
#include "level_scene_fixture.h"

#include "levels/boss_level_spawners.h"
#include "services/destination.h"
#include "services/game_manager.h"

#include <algorithm>

namespace game::testing {
namespace {

class BossLevelsTest : public LevelSceneTest {};

TEST_F(BossLevelsTest, ThePowerStationStoresTheWayToLevel26OnlyInTheStory) {
  Load("Level_18");
  if (HasFatalFailure()) return;
  GameManager& game = *GameManager::Instance();
  auto* script = world->FindObjectOfType<Level18Spawner>();
  ASSERT_NE(script, nullptr);
  MemeryData& data = MemeryManager::Instance().memeryData;
  data.saveSenceName = "Level_18";
  game.isStory = false;
  script->SaveStoryMission();
  EXPECT_EQ(data.saveSenceName, "Level_18");
  game.isStory = true;
  script->SaveStoryMission();
  script->SaveStoryMission();  // passed once only
  EXPECT_EQ(data.saveSenceName, "Level_26");
  const auto marker = MarkerPosition("Level_26", kEntryMarker);
  ASSERT_TRUE(marker);
  EXPECT_EQ(*marker, eng::Vec3(205, -22, 0)) << "the continue point older saves hold";
  EXPECT_EQ(data.saveSencePos.x, marker->x);
  EXPECT_EQ(data.saveSencePos.y, marker->y);
  EXPECT_EQ(std::count(data.passedSence.begin(), data.passedSence.end(), "Level_18"), 1);
}

TEST_F(BossLevelsTest, ThePowerStationHandsTheFactorysSideMissionOverToTheGiantsInTheStory) {
  for (bool story : {true, false}) {
    SCOPED_TRACE(story ? "story" : "level list");
    NewWorld();
    Mission(17, 0);
    MemeryManager& save = MemeryManager::Instance();
    save.UpdateSysMission(SysMission{33, 0});
    Load("Level_14");  // the way in: its managers stay for the next scene
    if (HasFatalFailure()) return;
    GameManager::Instance()->isStory = story;
    Load("Level_18");
    if (HasFatalFailure()) return;
    Frames(55, "");
    EXPECT_EQ(save.GetSysMission(33)->missionStatus, 0) << "a second first";
    Frames(10, "");
    EXPECT_EQ(save.GetSysMission(33)->missionStatus, story ? 1 : 0);
    Frames(170, "");
    EXPECT_EQ(save.GetSysMission(34), nullptr) << "three seconds later";
    Frames(20, "");
    EXPECT_EQ(save.GetSysMission(34) != nullptr, story);
  }
}

}  // namespace
}  // namespace game::testing
