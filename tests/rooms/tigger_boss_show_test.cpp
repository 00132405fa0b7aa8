// The church arena's trigger: its save, what it clears, the closed way back and one firing only.
#include "rooms/triggers/tigger_boss_show.h"

#include "../player/hero_fixture.h"
#include "bosses/boss_fingh_record.h"
#include "enemies/bugs/bug_hive_enemy.h"
#include "services/sence_manager.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class TiggerBossShowTest : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    if (HasFatalFailure()) return;
    MakeHeroOnFloor();
    if (HasFatalFailure()) return;
    wall = world->CreateObject("playerWall");
    wall->SetActive(false);
    record = world->CreateObject("record")->AddComponent<BossFinghtRecord>();
    area = world->CreateObject("bossTrigger");
    area->transform().SetPosition(eng::Vec3(400, 0, 0));  // away from the hero until moved
    auto* box = area->AddComponent<eng::BoxCollider2D>();
    box->size = {40, 80};
    box->isTrigger = true;
    trigger = area->AddComponent<TiggerBossShow>();
    trigger->playerWall = wall;
    Step();
  }
  /// The trigger moved over the hero, so he enters it.
  void Enter() {
    area->transform().SetPosition(eng::Vec3(0, 20, 0));
    Step(2);
  }
  void Leave() {
    area->transform().SetPosition(eng::Vec3(400, 0, 0));
    Step(2);
  }

  eng::GameObject* wall = nullptr;
  eng::GameObject* area = nullptr;
  TiggerBossShow* trigger = nullptr;
  BossFinghtRecord* record = nullptr;
};

TEST_F(TiggerBossShowTest, FiresOnceClearingOnlyTheChurchHivesAndClosingTheWay) {
  Builder().isStory = true;
  eng::GameObject* nest = Instantiate("BugHiveEnemy", {-300, 0});
  nest->SetName("虫巢1");
  eng::GameObject* other = Instantiate("BugHiveEnemy", {-200, 0});
  other->SetName("hive");
  Step();
  Enter();
  EXPECT_TRUE(trigger->isShow);
  EXPECT_TRUE(wall->activeSelf());
  Step();
  EXPECT_EQ(world->Find("虫巢1"), nullptr);
  EXPECT_NE(world->Find("hive"), nullptr);
  const MemeryData& data = MemeryManager::Instance().memeryData;
  EXPECT_EQ(data.saveSenceName, "Level_4");
  EXPECT_EQ(data.saveSencePos.x, 171);
  EXPECT_EQ(data.saveSencePos.y, -348);
  Step(200);  // cover, camera to the hive, uncover: then the fight record runs
  EXPECT_TRUE(record->isStartRecord);
  // A second entry does nothing: no second save, no second pause.
  MemeryManager::Instance().memeryData.saveSenceName = "elsewhere";
  wall->SetActive(false);
  Leave();
  Enter();
  EXPECT_EQ(data.saveSenceName, "elsewhere");
  EXPECT_FALSE(wall->activeSelf());
}

TEST_F(TiggerBossShowTest, OutsideStoryModeTheContinuePointStaysButTheReturnIsSet) {
  Builder().isStory = false;
  MemeryData& data = MemeryManager::Instance().memeryData;
  data.saveSenceName = "Level_1";
  Enter();
  EXPECT_TRUE(trigger->isShow);
  EXPECT_EQ(data.saveSenceName, "Level_1");
  // The church's continue marker, where the saves made before the markers put the hero.
  EXPECT_EQ(SenceManager::Instance()->GetPlayerPos(TiggerBossShow::kScene), eng::Vec3(171, -348, 0));
}

}  // namespace
}  // namespace game::testing
