// The shipped church bug boss in a small arena: what its hits cost in each stage, when it
// changes form, and how eating heals it.
#include "bosses/bug/bug_boss.h"
#include "bosses/bug/bug_boss_cut.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "bosses/boss_fingh_record.h"
#include "enemies/bugs/small_bug.h"
#include "enemies/coins/coin_drop.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "test_world.h"
#include "boss_arena.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class BugBossTest : public BossArena<TestWorld> {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    if (HasFatalFailure()) return;
    OpenArena("small_bug_ground", "ground", 2000);
    eng::GameObject* o = Instantiate("BugBoss", {0, 0});
    ASSERT_NE(o, nullptr);
    boss = o->GetComponentInChildren<BugBoss>();
    ASSERT_NE(boss, nullptr);
    Step();
  }
  int Coins() const { return static_cast<int>(world->FindObjectsOfType<CoinDrop>().size()); }
  bool Red() const { return boss->gameObject().GetComponent<eng::SpriteRenderer>()->color.g < 0.5f; }
  /// Down to the threshold and through the change of form into the stage-two walk.
  void ToStageTwo() {
    boss->BeAttack(static_cast<float>(boss->Hp() - boss->changeHp), {0, 30}, 1);
    for (int i = 0; i < 20 * kFps && boss->status() != BugBoss::BossStatus::Moving_2; ++i) Step();
    ASSERT_EQ(boss->status(), BugBoss::BossStatus::Moving_2);
  }

  BugBoss* boss = nullptr;
};

TEST_F(BugBossTest, StageOneHitsAreTruncatedAndStopAtTheChange) {
  ASSERT_EQ(boss->Hp(), 3000);
  boss->BeAttack(7.9f, {10, 30}, 1);
  EXPECT_EQ(boss->Hp(), 2993);
  EXPECT_TRUE(Red());
  EXPECT_EQ(Coins(), 1);
  boss->BeAttack(1500, {10, 30}, -1);  // across the threshold: applied in full
  EXPECT_EQ(boss->Hp(), 1493);
  Seconds(0.2);
  EXPECT_FALSE(Red());
  boss->BeAttack(100, {10, 30}, 1);  // ignored: no health, no flash, no coin
  boss->BeBombed(100);
  EXPECT_EQ(boss->Hp(), 1493);
  EXPECT_FALSE(Red());
  EXPECT_EQ(Coins(), 2);
}

TEST_F(BugBossTest, TheChangeWaitsForTheWalk) {
  boss->ReadyRoll(BugBoss::BossStage::First);
  Step(2);
  boss->BeAttack(1600, {0, 30}, 1);
  Step(2);
  EXPECT_NE(boss->status(), BugBoss::BossStatus::Change);  // winding up: no change yet
  boss->RollOverCall(1);
  Step(3);
  EXPECT_EQ(boss->status(), BugBoss::BossStatus::Change);
  Seconds(2.1);
  EXPECT_EQ(boss->stage(), BugBoss::BossStage::Second);
}

TEST_F(BugBossTest, StageTwoWalkingHitsOnlyFlashAndDropACoin) {
  ToStageTwo();
  const int hp = boss->Hp(), coins = Coins();
  boss->BeAttack(200, {0, 30}, 1);
  EXPECT_EQ(boss->Hp(), hp);
  EXPECT_TRUE(Red());
  EXPECT_EQ(Coins(), coins + 1);
  boss->ReadyThrow();
  boss->BeAttack(200, {0, 30}, 1);
  EXPECT_EQ(boss->Hp(), hp - 200);
}

TEST_F(BugBossTest, EatingHealsFifteenABugUpToFourThousand) {
  ToStageTwo();
  auto bugAt = [this](float x) {
    eng::GameObject* bug = Instantiate("smallbug", {x, 5});
    ASSERT_NE(bug, nullptr);
  };
  const eng::Vec3 mouth = boss->eatPointA->transform().position();
  const float x = mouth.x + boss->transform().localScale().x * 10;
  boss->SetHp(3950);
  for (int i = 0; i < 3; ++i) bugAt(x);
  Step();
  boss->EatBugs();
  EXPECT_EQ(boss->Hp(), 3995);
  Step();
  boss->SetHp(3990);
  for (int i = 0; i < 3; ++i) bugAt(x);
  Step();
  boss->EatBugs();
  EXPECT_EQ(boss->Hp(), 4000);
  Step();
  boss->EatBugs();  // an empty mouth: back to the walk
  EXPECT_EQ(boss->status(), BugBoss::BossStatus::Moving_2);
}

TEST_F(BugBossTest, FortySmallBugsStopTheThrowsAndTheFirstWaitsFourSeconds) {
  ToStageTwo();
  // Something on the player layer inside the detection area.
  eng::GameObject* target = world->CreateObject("target");
  target->SetLayer(eng::Layers::Index("player"));
  target->transform().SetPosition(boss->transform().position() + eng::Vec3(0, 60, 0));
  auto* box = target->AddComponent<eng::BoxCollider2D>();
  box->size = {10, 10};
  box->isTrigger = true;
  // The first throw waits four seconds after the change of form.
  Seconds(3.8);
  EXPECT_EQ(boss->status(), BugBoss::BossStatus::Moving_2);
  Seconds(0.4);
  EXPECT_EQ(boss->status(), BugBoss::BossStatus::ReadyThrow);
  // Back to the walk with the throw long due, but forty small bugs about: no throw.
  boss->Move2();
  boss->endThrowTime = -100;
  std::vector<eng::GameObject*> bugs;
  for (int i = 0; i < boss->smallBugNums; ++i) bugs.push_back(Instantiate("smallbug", {-900.0f + i, 5}));
  Step(20);
  ASSERT_EQ(world->FindObjectsOfType<SmallBug>().size(), 40u);
  EXPECT_EQ(boss->status(), BugBoss::BossStatus::Moving_2);
  world->Destroy(bugs.back());
  Step(3);
  EXPECT_EQ(boss->status(), BugBoss::BossStatus::ReadyThrow);
}

TEST_F(BugBossTest, DeathSlowsTimeThenGivesTheKeyOutsideStoryModeAndEndsTheRecord) {
  auto* game = world->CreateObject("GameManager")->AddComponent<GameManager>();
  game->isStory = false;
  auto* record = world->CreateObject("record")->AddComponent<BossFinghtRecord>();
  record->StartRecordFight();
  ToStageTwo();
  boss->ReadyThrow();
  boss->BeAttack(static_cast<float>(boss->Hp()), {0, 30}, 1);
  Step();
  EXPECT_FLOAT_EQ(world->timeScale(), BugBoss::kDeathTimeScale);
  Seconds(0.5 / BugBoss::kDeathTimeScale + 0.1);  // 0.5 game seconds: the death clip
  EXPECT_FLOAT_EQ(world->timeScale(), BugBoss::kDeathTimeScale);
  Seconds(2);  // past 1 game second: time runs again
  EXPECT_FLOAT_EQ(world->timeScale(), 1);
  EXPECT_EQ(MemeryManager::Instance().GetPropItem("8002"), nullptr);
  Seconds(2.6);
  ASSERT_NE(MemeryManager::Instance().GetPropItem("8002"), nullptr);
  EXPECT_EQ(MemeryManager::Instance().GetPropItem("8002")->itemNum, 1);
  EXPECT_FALSE(record->isStartRecord);
  Step();
  EXPECT_EQ(world->FindObjectOfType<BugBoss>(), nullptr);
}

TEST_F(BugBossTest, TheCryptCopyVanishesInItsDeathFrameLeavingItsDeathEffect) {
  eng::GameObject* copy = Instantiate("BugBossCut", {-400, 0});
  auto* cut = copy->GetComponentInChildren<BugBossCut>();
  ASSERT_NE(cut, nullptr);
  Step();
  EXPECT_FLOAT_EQ(cut->startPos.x, 0);  // its own scene value, not where it stands
  const int bars = static_cast<int>(world->FindObjectsOfType<BossHpBar>().size());
  cut->SetHp(0);
  Step();
  EXPECT_EQ(world->FindObjectOfType<BugBossCut>(), nullptr);
  EXPECT_FLOAT_EQ(world->timeScale(), 1);
  eng::GameObject* left = world->Find("death(Clone)");  // the copy of its death effect stays
  ASSERT_NE(left, nullptr);
  EXPECT_NEAR(left->transform().position().x, -400, 1);
  EXPECT_EQ(static_cast<int>(world->FindObjectsOfType<BossHpBar>().size()), bars);  // it made no bar
}

}  // namespace
}  // namespace game::testing
