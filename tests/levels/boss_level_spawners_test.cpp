// The two boss levels' scripts: the power station's store after its giant, in and out of the
// story.
#include "../player/hero_fixture.h"

#include "levels/boss_level_spawners.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"

#include <algorithm>

namespace game::testing {
namespace {

class BossLevelsTest : public HeroWorld {};

TEST_F(BossLevelsTest, ThePowerStationStoresTheWayToLevel26OnlyInTheStory) {
  GameManager& game = Builder();
  auto* script = world->CreateObject("Level_18")->AddComponent<Level18Spawner>();
  MemeryData& data = MemeryManager::Instance().memeryData;
  data.saveSenceName = "Level_18";
  game.isStory = false;
  script->SaveStoryMission();
  EXPECT_EQ(data.saveSenceName, "Level_18");
  game.isStory = true;
  script->SaveStoryMission();
  script->SaveStoryMission();  // passed once only
  EXPECT_EQ(data.saveSenceName, "Level_26");
  EXPECT_EQ(data.saveSencePos.x, 205);
  EXPECT_EQ(data.saveSencePos.y, -22);
  EXPECT_EQ(std::count(data.passedSence.begin(), data.passedSence.end(), "Level_18"), 1);
}

}  // namespace
}  // namespace game::testing
