// The embrace in the real Level_40 scene: no hero, Linda's figure in its embrace, and on to
// Level_37 by itself.
#include "level_scene_fixture.h"

#include "engine/animation/animator.h"
#include "levels/level40_spawner.h"
#include "player/base_player.h"
#include "services/sence_manager.h"

namespace game::testing {
namespace {

class Level40Test : public LevelSceneTest {};

TEST_F(Level40Test, FiveSecondsAfterTheStartTheRoomLeadsToThePowerStation) {
  Builder();
  Load("Level_40");
  auto* script = world->FindObjectOfType<Level40Spawner>();
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(world->FindObjectOfType<BasePlayer>(), nullptr) << "no hero is built here";
  ASSERT_TRUE(script->lida);
  auto* anim = script->lida->GetComponent<eng::Animator>();
  ASSERT_NE(anim, nullptr);
  EXPECT_TRUE(anim->IsInState("拥抱"));
  const std::string before = world->Service<eng::Scenes>().current();
  Step(static_cast<int>(4.5 * 60));
  EXPECT_EQ(world->Service<eng::Scenes>().current(), before) << "not before the embrace is over";
  EXPECT_NE(SenceManager::Instance()->travel().scene, "Level_37");
  Step(3 * 60);  // the load, behind the cover
  EXPECT_EQ(SenceManager::Instance()->travel().scene, "Level_37");
}

}  // namespace
}  // namespace game::testing
