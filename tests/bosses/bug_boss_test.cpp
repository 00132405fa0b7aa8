// The shipped church bug boss in a small arena: what its hits cost in each stage, when it
// changes form, and how eating heals it.
#include "bosses/bug/bug_boss.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "enemies/coins/coin_drop.h"
#include "test_world.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class BugBossTest : public TestWorld {
 protected:
  static constexpr int kFps = 60;

  void SetUp() override {
    TestWorld::SetUp();
    if (HasFatalFailure()) return;
    Instantiate("ui/MainUI");
    eng::GameObject* floor = world->CreateObject("small_bug_ground");
    floor->SetTag("ground");
    floor->SetLayer(eng::Layers::Index("ground"));
    floor->transform().SetPosition(eng::Vec3(0, -10, 0));
    floor->AddComponent<eng::BoxCollider2D>()->size = {2000, 20};
    eng::GameObject* o = Instantiate("BugBoss", {0, 0});
    ASSERT_NE(o, nullptr);
    boss = o->GetComponentInChildren<BugBoss>();
    ASSERT_NE(boss, nullptr);
    Step();
  }
  void Seconds(double s) { Step(static_cast<int>(s * kFps + 0.5)); }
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

}  // namespace
}  // namespace game::testing
