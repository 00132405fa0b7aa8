// The flying boss's start and the power station's run trigger: who fires them, once; the flying
// boss's pause before the pan, its bar, its release and the arena's vending countdown.
#include "rooms/triggers/trigger_fly_boss_start.h"
#include "rooms/triggers/trigger_run_go.h"

#include "boss_trigger_world.h"
#include "bosses/fly/fly_boss.h"
#include "services/config_manager.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

/// Stands in for the power station's level script.
class WallProbe final : public eng::Component, public IFinalBossStart {
 public:
  static void Describe(eng::Type<WallProbe>& type) { (void)type; }
  void StartFinalBoss() override { ++calls; }
  int calls = 0;
};

class BossTriggerTest : public BossTriggerWorld {
 protected:
  void SetUp() override {
    BossTriggerWorld::SetUp();
    if (HasFatalFailure()) return;
    eng::Register<WallProbe>();
    Instantiate("ui/MainUI");
  }
};

TEST_F(BossTriggerTest, TheFlyingBossStandsStill2sThenShowsItsBarAndIsReleasedWithTheCountdown) {
  ConfigManager::Instance()->isPc = true;
  eng::GameObject* bossObject = Instantiate("boss/FlyBoss", {300, 120});
  ASSERT_NE(bossObject, nullptr);
  auto* boss = bossObject->GetComponent<FlyBoss>();
  eng::GameObject* machine = Instantiate("shop/MachineShopAllTimed", {-100, 0});
  ASSERT_NE(machine, nullptr);
  eng::Ref<eng::GameObject> machineRef(machine);
  auto* start = area->AddComponent<TriggerFlyBossStart>();
  start->bossTarget = bossObject;
  start->bossCameraPos = point;
  Step();

  const float heroX = X();
  Enter();
  EXPECT_TRUE(GameManager::Instance()->paused);
  Run(1.9);
  EXPECT_NEAR(camera->transform().position().x, heroX, 1);  // still, before the pan
  Run(0.1 + 1.5 + 0.1);
  EXPECT_FLOAT_EQ(camera->transform().position().x, 300);
  ASSERT_TRUE(boss->bosshpBar);
  EXPECT_TRUE(boss->bosshpBar->started());
  EXPECT_FALSE(boss->attacking);
  Run(2 + 1.5);
  EXPECT_TRUE(boss->attacking);
  EXPECT_FALSE(GameManager::Instance()->paused);
  EXPECT_TRUE(record->isStartRecord);
  EXPECT_TRUE(follow->IsCameraTarget(*heroObject));
  Run(10.2);  // the machine counts its last ten seconds and goes
  EXPECT_FALSE(machineRef);

  // Once only.
  Leave();
  Enter();
  EXPECT_FALSE(GameManager::Instance()->paused);
}

TEST_F(BossTriggerTest, TheRunTriggerTakesThePlayerTagInAnyCaseOnce) {
  auto* level = world->CreateObject("Level_37")->AddComponent<WallProbe>();
  auto* run = area->AddComponent<TriggerRunGo>();
  heroObject->SetTag("Enemy");
  Enter();
  EXPECT_EQ(level->calls, 0);
  Leave();
  heroObject->SetTag("Player");
  Enter();
  EXPECT_TRUE(run->triggered);
  EXPECT_EQ(level->calls, 1);
  EXPECT_FALSE(GameManager::Instance()->paused);  // no pause, no pan
  Leave();
  Enter();
  EXPECT_EQ(level->calls, 1);
}

}  // namespace
}  // namespace game::testing
