// The end of the story: the ending panel's last frame tells the last trigger, which stores the end.
#include "level_fixture.h"

#include "engine/core/log.h"
#include "mechanisms/exits/game_end_exits.h"
#include "ui/over_layers.h"

#include <algorithm>

namespace game::testing {
namespace {

class GameEndTest : public LevelPieceTest {};

TEST_F(GameEndTest, TheEndPanelsLastFrameTellsTheLastTriggerWhichStoresTheEndInStoryMode) {
  eng::GameObject* last = world->CreateObject("lastTrigger");
  last->AddComponent<TriggerOver>();
  auto* panel = world->CreateObject("overPanel")->AddComponent<OverPanel>();
  panel->tg.Reset(last);
  const int errorsBefore = eng::log::ErrorCount();
  panel->AnimcCallOver();
  EXPECT_EQ(eng::log::ErrorCount(), errorsBefore) << "the panel found the trigger to tell";
  auto disk = MemeryManager::Instance().GetDiskMemeryCountData();
  ASSERT_TRUE(disk);
  EXPECT_EQ(disk->saveSenceName, TriggerOver::kOverScene);
  EXPECT_EQ(std::count(disk->passedSence.begin(), disk->passedSence.end(), TriggerOver::kLastLevel), 1);
}

}  // namespace
}  // namespace game::testing
