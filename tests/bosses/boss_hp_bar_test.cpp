// The shipped boss bar under the shipped HUD: block counting, the two fills and the silence
// before the entrance.
#include "bosses/boss_hp_bar.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "test_world.h"
#include "boss_arena.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class BossHpBarTest : public BossArena<TestWorld> {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    if (HasFatalFailure()) return;
    hud = OpenArena();
    eng::GameObject* o = Instantiate("boss/BossHpBar");
    ASSERT_NE(o, nullptr);
    bar = o->GetComponent<BossHpBar>();
    ASSERT_NE(bar, nullptr);
  }
  float Red() const { return bar->hpBar->GetComponent<eng::ui::Image>()->fillAmount(); }
  float Yellow() const { return bar->hpBar_Yello->GetComponent<eng::ui::Image>()->fillAmount(); }
  int VisibleSlots() const {
    int n = 0;
    for (const auto& slot : bar->bloodBlocks) n += slot->activeSelf() ? 1 : 0;
    return n;
  }
  /// Init, the entrance, and time for the reveal (0.2 s a slot) and both fills to finish.
  void StartAt(float hp) {
    bar->Init(hp, hp);
    bar->PlayFillHp();
    Seconds(2);
  }
  /// An update and time for the trailing bar to arrive.
  void Hit(float hp) {
    bar->UpdateHPBar(hp);
    Seconds(1.1);
  }

  eng::GameObject* hud = nullptr;
  BossHpBar* bar = nullptr;
};

TEST_F(BossHpBarTest, SitsUnderTheHudFirstAmongItsSiblings) {
  Step();
  eng::Transform* parent = bar->gameObject().transform().parent();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(&parent->gameObject(), hud);
  EXPECT_EQ(parent->GetChild(0), &bar->gameObject().transform());
  // On the row below the HUD's top two, which are full from health to the money at 4:3.
  EXPECT_EQ(bar->gameObject().transform().localPosition(), eng::Vec3(0, 156, 0));
}

TEST_F(BossHpBarTest, BlocksAndCounterFromTheStartingHealth) {
  struct Case {
    float hp;
    int blocks, counter;
  };
  for (Case c : {Case{4000, 8, 0}, Case{1200, 3, 300}, Case{499, 1, 1}, Case{0, 0, 0}}) {
    bar->Init(c.hp, c.hp);
    EXPECT_EQ(bar->standingBlocks(), c.blocks) << c.hp;
    EXPECT_EQ(bar->damageCounter(), c.counter) << c.hp;
    EXPECT_EQ(VisibleSlots(), 0) << c.hp;
  }
}

TEST_F(BossHpBarTest, SilentUntilTheEntrance) {
  Step();
  bar->Init(4000, 4000);
  bar->UpdateHPBar(100);
  Seconds(1.1);
  EXPECT_FLOAT_EQ(bar->shownHp(), 4000);
  EXPECT_EQ(bar->damageCounter(), 0);
  EXPECT_EQ(bar->curHp->text, "");
  EXPECT_EQ(Red(), 0);
}

TEST_F(BossHpBarTest, EntranceRevealsBlocksSlotBySlotAndYellowLeads) {
  Step();
  bar->Init(1200, 1200);
  bar->PlayFillHp();
  EXPECT_EQ(bar->curHp->text, "1200");
  EXPECT_EQ(bar->maxHp->text, "/1200");
  Seconds(0.45);  // two slots revealed; the red bar waits its half second
  EXPECT_EQ(VisibleSlots(), 2);
  EXPECT_GT(Yellow(), 0.5f);
  EXPECT_EQ(Red(), 0);
  Seconds(1.3);  // all eight slots passed: the surplus ones stay hidden
  EXPECT_EQ(VisibleSlots(), 3);
  EXPECT_FLOAT_EQ(Red(), 1);
  EXPECT_FLOAT_EQ(Yellow(), 1);
}

TEST_F(BossHpBarTest, OneBlockBreaksWhenTheCounterFillsABlock) {
  Step();
  StartAt(4000);
  Hit(3501);
  EXPECT_EQ(bar->standingBlocks(), 8);
  EXPECT_NEAR(Red(), 1.0f / 500, 1e-4);
  Hit(3500);
  EXPECT_EQ(bar->standingBlocks(), 7);
  EXPECT_FLOAT_EQ(Red(), 1);
  EXPECT_TRUE(bar->bloodBlocks[7]->transform().GetChild(0)->gameObject().GetComponent<eng::Animator>()->GetBool(
      "IsPlaying"));
  EXPECT_FALSE(bar->bloodBlocks[6]->transform().GetChild(0)->gameObject().GetComponent<eng::Animator>()->GetBool(
      "IsPlaying"));
}

TEST_F(BossHpBarTest, AHugeHitBreaksOneBlockAndTheNextHitAnother) {
  Step();
  StartAt(4000);
  Hit(2800);
  EXPECT_EQ(bar->standingBlocks(), 7);
  Hit(2799);
  EXPECT_EQ(bar->standingBlocks(), 6);
}

TEST_F(BossHpBarTest, PartialLastBlockBreaksAtTheLowerMultiple) {
  Step();
  StartAt(1200);
  Hit(1200);
  EXPECT_NEAR(Red(), 200.0f / 500, 1e-4);
  Hit(1001);
  EXPECT_EQ(bar->standingBlocks(), 3);
  Hit(1000);
  EXPECT_EQ(bar->standingBlocks(), 2);
}

TEST_F(BossHpBarTest, HealingStandsTheBlocksItsHealthFillsSoBarAndNumberAgree) {
  Step();
  StartAt(4000);
  Hit(3400);  // one block broken, 100 into the next
  ASSERT_EQ(bar->standingBlocks(), 7);
  Hit(3450);
  EXPECT_EQ(bar->damageCounter(), 50);
  EXPECT_NEAR(Red(), 450.0f / 500, 1e-4);
  Hit(4000);  // back to full: the broken block stands again, whole and unbroken
  EXPECT_EQ(bar->standingBlocks(), 8);
  EXPECT_EQ(bar->damageCounter(), 0);
  EXPECT_FLOAT_EQ(Red(), 1);
  EXPECT_EQ(VisibleSlots(), 8);
  eng::GameObject* last = &bar->bloodBlocks[7]->transform().GetChild(0)->gameObject();
  EXPECT_FALSE(last->GetComponent<eng::Animator>()->GetBool("IsPlaying"));
  EXPECT_EQ(last->transform().localScale(), eng::Vec3(1, 1, 1));
  // A huge hit leaves a break pending (one block per update); a small heal then shows exactly
  // what 2100 fills: five blocks, the last at 100 of 500.
  Hit(2000);
  ASSERT_EQ(bar->standingBlocks(), 7);
  Hit(2100);
  EXPECT_EQ(bar->standingBlocks(), 5);
  EXPECT_EQ(bar->damageCounter(), 400);
  EXPECT_NEAR(Red(), 100.0f / 500, 1e-4);
  EXPECT_EQ(bar->curHp->text, "2100");
}

TEST_F(BossHpBarTest, BelowZeroShowsZeroAndEmptyBars) {
  Step();
  StartAt(500);
  Hit(-20);
  EXPECT_EQ(bar->curHp->text, "0");
  EXPECT_EQ(Red(), 0);
  EXPECT_EQ(Yellow(), 0);
}

TEST_F(BossHpBarTest, YellowTrailsTheRedByHalfASecond) {
  Step();
  StartAt(4000);
  bar->UpdateHPBar(3750);  // half the block
  Seconds(0.4);
  EXPECT_LT(Red(), 0.7f);
  EXPECT_FLOAT_EQ(Yellow(), 1);
  Seconds(0.4);
  EXPECT_NEAR(Red(), 0.5f, 1e-4);
  EXPECT_LT(Yellow(), 0.9f);
}

}  // namespace
}  // namespace game::testing
