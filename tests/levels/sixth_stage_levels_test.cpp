// The sixth stage's level scripts in their shipped scenes: each plays the tunnel's music and lets
// Tab hand the controls to the dog; Level_29 completes side mission 46 on entering in story mode
// only; Level_33 pauses the game on every frame the time scale stands above 1.
#include "level_scene_fixture.h"

#include "engine/core/world.h"
#include "levels/sixth_stage_levels.h"
#include "player/player_controller.h"
#include "services/game_manager.h"
#include "services/mission_service.h"
#include "services/sound_manager.h"

namespace game::testing {
namespace {

class SixthStageTest : public LevelSceneTest {
 protected:
  PlayerController* Hero() const { return world->FindObjectOfType<PlayerController>(); }
};

TEST_F(SixthStageTest, EachLevelPlaysTheTunnelsMusicAndHandsTheControlsToTheDog) {
  struct Case {
    const char* scene;
    int mission;
  } cases[] = {{"Level_29", 24}, {"Level_30", 25}, {"Level_31", 25}, {"Level_32", 26}, {"Level_33", 26}, {"Level_38", 26}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    NewWorld();
    Mission(c.mission, 0);
    Load(c.scene);
    if (HasFatalFailure()) return;
    auto* script = world->FindObjectOfType<SixthStageLevel>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->gameObject().name(), c.scene);
    EXPECT_EQ(SoundManager::Instance()->musicName(), "Sui_Dao_Bg");
    ASSERT_NE(Hero(), nullptr);
    EXPECT_FALSE(Hero()->showNoChangeControl) << "Tab hands the controls over here";
  }
}

TEST_F(SixthStageTest, TheFirstTunnelCompletesSideMission46OnlyInTheStoryAndOnlyFromItsStart) {
  struct Case {
    const char* name;
    bool story;
    int before;  ///< -1: not accepted.
    int after;
  } cases[] = {{"in the story", true, 0, 1},
               {"from the level list", false, 0, 0},
               {"not accepted", true, -1, -1},
               {"already done", true, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Mission(24, 0);
    Load("Level_29");  // the managers first; they stay for the next load
    if (HasFatalFailure()) return;
    GameManager::Instance()->isStory = c.story;
    auto& memory = MemeryManager::Instance();
    memory.memeryData.sysMissionDic.reset();
    if (c.before >= 0) memory.UpdateSysMission(SysMission{46, c.before});
    Load("Level_29");
    if (HasFatalFailure()) return;
    const SysMission* side = MissionService::Side(46);
    EXPECT_EQ(side ? side->missionStatus : -1, c.after);
  }
}

TEST_F(SixthStageTest, TheMusicHallPausesTheGameOnEveryFrameTheTimeScaleStandsAboveOne) {
  Mission(26, 0);
  Load("Level_33");
  if (HasFatalFailure()) return;
  ASSERT_NE(world->FindObjectOfType<Level33Spawner>(), nullptr);
  PlayerController* pc = Hero();
  ASSERT_NE(pc, nullptr);
  GameManager& game = *GameManager::Instance();
  world->SetTimeScale(1);
  world->Step();
  EXPECT_FALSE(pc->paused) << "a scale of 1 never pauses";
  world->SetTimeScale(1.5f);
  world->Step();
  EXPECT_TRUE(pc->paused);
  game.ResumeGame();
  EXPECT_FALSE(pc->paused);
  world->Step();
  EXPECT_TRUE(pc->paused) << "again the next frame";
  world->SetTimeScale(1);
  game.ResumeGame();
  world->Step();
  EXPECT_FALSE(pc->paused);
}

}  // namespace
}  // namespace game::testing
