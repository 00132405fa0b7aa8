// The bug boss's birth from its hive: the boss is shown at the growing bug's x and its own
// height, its bar fills, the game resumes, and the side missions move only in story mode.
#include "bosses/bug/boss_hive.h"
#include "bosses/bug/bug_boss.h"

#include "../player/hero_fixture.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "boss_arena.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// Plays the boss's birth in a hero world and checks what it leaves behind. The fixture wires a
// hive, a growing bug and a hidden boss into one BossHive; each test sets the story flag, starts
// the sequence and steps frames until the results are due. This log counts the bar events, so a
// missing or repeated one shows up as a number other than 1.
class BarEventLog final : public EventOwner {
 public:
  void On() { ++heard; }
  int heard = 0;
};

class BossHiveTest : public BossArena<HeroWorld> {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    // A fatal failure inside the base SetUp only returns from that call, so it is checked here
    // before anything uses the world.
    if (HasFatalFailure()) return;
    MakeHeroOnFloor();
    if (HasFatalFailure()) return;
    OpenArena();
    hive = world->CreateObject("bossHive");
    hive->transform().SetPosition(eng::Vec3(100, 80, 0));
    auto* birth = hive->AddComponent<BossHive>();
    birth->bugPrefab = eng::TemplatePath{"FlyBug"};
    birth->forceY = 300;
    grow = Instantiate("GrowUpBoss");
    grow->GetComponent<GrowUpBoss>()->continer = hive;
    birth->growUpBoss = grow;
    bossObject = Instantiate("BugBoss", {300, 0});
    // Hidden at first, so that the boss turning active marks the birth. It stands at x 300, away
    // from the hive's 100, which lets the test see it being moved.
    bossObject->SetActive(false);
    birth->bigBugBoss = bossObject;
    sequence = birth;
    EventService::Instance().GetEvent<ShowBossHpBarEvent>().Subscribe(&bar, &BarEventLog::On);
  }
  void TearDown() override {
    // The log dies with the fixture, so it leaves the event service first. TearDown also runs when
    // SetUp stopped early, before the subscription.
    EventService::Instance().GetEvent<ShowBossHpBarEvent>().UnSubscribe(&bar, &BarEventLog::On);
    HeroWorld::TearDown();
  }

  eng::GameObject* hive = nullptr;
  eng::GameObject* grow = nullptr;
  eng::GameObject* bossObject = nullptr;
  BossHive* sequence = nullptr;
  BarEventLog bar;
};

TEST_F(BossHiveTest, TheBossIsBornAndTheBarFillsAndInStoryModeTheMissionsMove) {
  Builder().isStory = true;
  MemeryManager& save = MemeryManager::Instance();
  // Starts at status 0, so the 1 found later must come from the birth.
  save.UpdateSysMission(SysMission{BossHive::kMetTheBossMission, 0});
  sequence->StartBuildeBugBoss();
  // Waits at most 1800 frames and stops at the first one with the boss active, so the seconds
  // below count from the birth.
  for (int i = 0; i < 30 * kFps && !bossObject->activeSelf(); ++i) Step();
  ASSERT_TRUE(bossObject->activeSelf());
  EXPECT_FALSE(grow->activeSelf());
  EXPECT_NEAR(bossObject->transform().position().x, grow->transform().position().x, 0.01);
  EXPECT_NEAR(bossObject->transform().position().y, 0, 1);  // its own height, not the bug's
  Seconds(6);
  BugBoss* boss = bossObject->GetComponentInChildren<BugBoss>();
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(boss->bosshpBar);
  EXPECT_TRUE(boss->bosshpBar->started());
  EXPECT_EQ(bar.heard, 1);
  EXPECT_EQ(save.GetSysMission(BossHive::kMetTheBossMission)->missionStatus, 1);
  // The second mission is still absent six seconds after the birth and must be there 3.1 seconds
  // later, which pins its delay.
  EXPECT_EQ(save.GetSysMission(BossHive::kBeatTheBossMission), nullptr);
  Seconds(3.1);
  ASSERT_NE(save.GetSysMission(BossHive::kBeatTheBossMission), nullptr);
  EXPECT_EQ(save.GetSysMission(BossHive::kBeatTheBossMission)->missionStatus, 0);
}

TEST_F(BossHiveTest, OutsideStoryModeOnlyTheBarEventComes) {
  Builder().isStory = false;
  sequence->StartBuildeBugBoss();
  Seconds(25);
  EXPECT_EQ(bar.heard, 1);
  // This test never adds the mission, so null shows that the sequence did not create it either.
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(BossHive::kMetTheBossMission), nullptr);
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(BossHive::kBeatTheBossMission), nullptr);
}

}  // namespace
}  // namespace game::testing
