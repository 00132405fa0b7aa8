// The sixth stage's level scripts in their shipped scenes: each plays the tunnel's music and lets
// Tab hand the controls to the dog; Level_29 completes side mission 46 on entering in story mode
// only; Level_33 pauses the game on every frame the time scale stands above 1.
#include "level_scene_fixture.h"

#include "engine/core/world.h"
#include "levels/sixth_stage_levels.h"
#include "player/player_controller.h"
#include "services/game_manager.h"
#include "services/mission_service.h"
#include "services/config_manager.h"
#include "services/records/memery_records.h"
#include "services/sound_manager.h"
#include "rooms/triggers/mission_triggers.h"
#include "ui/tip_layer.h"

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

// The freed's trigger in the shipped desert hands over what its pop-up lists: arrows for a bow the
// hero owns stay within that bow's cap, and the rounds beyond the clip are its reserve; ammunition
// for a gun he does not own goes into the bag as it is.
TEST_F(SixthStageTest, TheFreedsAmmunitionKeepsToEachOwnedGunsCapWithAFullBag) {
  Mission(26, 0);
  MemeryData& data = MemeryManager::Instance().memeryData;
  const Weapon_Gun& bow = ConfigManager::Instance()->tables().FindGun(11);
  ASSERT_EQ(bow.Item_Id, 11);
  const int cap = bow.Bullet_Num.Get();
  if (!data.playerGuns) data.playerGuns.emplace();
  Weapon_Gun& owned = data.playerGuns->Set("11", bow);
  owned.CurClipNum.Set(1);
  if (!data.playerBag) data.playerBag.emplace();
  PlayerBagItemSave* arrows = MissionService::AddToBag(1100, cap);  // the bag already full
  ASSERT_NE(arrows, nullptr);
  arrows->Qty.Set(cap);
  Load("Level_11");
  if (HasFatalFailure()) return;
  auto* freed = world->FindObjectOfType<GearTiggerFactroy>();
  ASSERT_NE(freed, nullptr) << "placed among the crowd, shown at 26/0";
  freed->ShowMissionAward();
  world->Step();
  const auto& bag = *data.playerBag;
  EXPECT_EQ(bag.Find("1100")->Qty.Get(), cap) << "no more than the bow holds";
  EXPECT_EQ(data.playerGuns->Find("11")->CurBulletNum.Get(), cap - 1) << "the reserve beside the clip";
  ASSERT_NE(bag.Find("1200"), nullptr);
  EXPECT_EQ(bag.Find("1200")->Qty.Get(), 100) << "a bow not owned: into the bag as listed";
  EXPECT_NE(world->FindObjectOfType<TipLayer>(), nullptr) << "the pop-up lists what was handed over";
  const SysMission* next = MissionService::Side(50);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->missionStatus, 0);
}

}  // namespace
}  // namespace game::testing
