// The town hub's reminder areas go with the first main missions: taking the food and water of
// side mission 2 removes them, in the shipped Level_2.
#include "level_scene_fixture.h"
#include "rooms/triggers/level2_tips.h"
#include "story/props/story_props.h"

namespace game::testing {
namespace {

class HubTipsTest : public LevelSceneTest {};

TEST_F(HubTipsTest, TakingTheFoodAndWaterRemovesBothReminderAreas) {
  Mission(2, 0);
  MemeryManager::Instance().UpdateSysMission(SysMission{2, 0});
  Load("Level_2");
  ASSERT_EQ(world->FindObjectsOfType<TiggerTip>().size(), 2u);
  auto* food = world->FindObjectOfType<FoodAndWater>();
  ASSERT_NE(food, nullptr);
  static_cast<BaseProp*>(food)->PickUpProp();
  world->Step();
  EXPECT_TRUE(world->FindObjectsOfType<TiggerTip>().empty());
  const SysMission* side = MemeryManager::Instance().GetSysMission(2);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->missionStatus, 1) << "side mission 2 done";
}

}  // namespace
}  // namespace game::testing
