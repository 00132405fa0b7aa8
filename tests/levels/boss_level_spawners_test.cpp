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

}  // namespace
}  // namespace game::testing
