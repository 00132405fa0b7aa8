// The last arena's bosses from the shipped templates: the beast's timers, charge and deaths, its
// bullet's aim, the colour boss's hit table, heal cap, moves and press rule, the survivor's
// trigger, and the press's balls and the falling weights with their markers.
#include "bosses/final/gear_attacks.h"
#include "bosses/final/sa_dan_boss.h"
#include "bosses/final/train_boss.h"

#include "../player/hero_fixture.h"
#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/physics/collider2d.h"
#include "boss_arena.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::testing {
namespace {

// Drives both bosses and the objects they attack with, each made from its template in a fresh
// arena. Rather than wait for a boss's own rhythm, the tests push its start times into the past,
// set its colours or play a clip, then step frames and read health, animator flags and positions.
// A hero is present only where a test makes one. Random choices are checked by repeating them or
// by feeding the random number in.
class FinalBossesTest : public BossArena<HeroWorld> {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    if (HasFatalFailure()) return;
    OpenArena("floor", "ground", 4000);
  }

  TrainBoss* Train(eng::Vec2 at) {
    eng::GameObject* o = Instantiate("TrainBoss", at);
    // One frame passes before the boss is handed over, so a test's changes come after its first
    // update. A template that fails to load gives null, which the callers assert on.
    Step();
    return o ? o->GetComponent<TrainBoss>() : nullptr;
  }
  SaDanBoss* SaDan(eng::Vec2 at) {
    eng::GameObject* o = Instantiate("SaDanBoss", at);
    Step();
    return o ? o->GetComponent<SaDanBoss>() : nullptr;
  }
};

// --- the beast -------------------------------------------------------------------------------

TEST_F(FinalBossesTest, BothTimersDueTheBeastShootsAndChargesLater) {
  MakeHero({-300, 0});
  TrainBoss* boss = Train({0, 0});
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->Bosscurhp(), 1500);
  // Both start times lie 100 s back, so the shot and the charge fall due in the same frame and the
  // boss has to choose.
  boss->startFireTime = boss->startSprintTime = world->time().time - 100;
  boss->isStartFire = true;
  Step();
  eng::Animator* a = boss->gameObject().GetComponent<eng::Animator>();
  EXPECT_TRUE(a->GetBool("is_fire"));
  EXPECT_FALSE(a->GetBool("is_readypower"));
  EXPECT_LT(boss->transform().localScale().x, 0);  // the hero is on its left
  Seconds(1);  // the shot's clip ends; the charge is still due
  // Any of three signs will do, because after a second the charge may be requested, winding up or
  // already running.
  EXPECT_TRUE(a->GetBool("is_readypower") || a->IsInState("readypower") || a->IsInState("sprint"));
}

TEST_F(FinalBossesTest, AChargeHurtsTheHeroOnceAtMost) {
  MakeHero({-200, 0});
  TrainBoss* boss = Train({0, 0});
  ASSERT_NE(boss, nullptr);
  const float before = health->curHp;
  boss->isStartFire = true;
  // Playing the wind-up directly skips the sprint timer.
  boss->gameObject().GetComponent<eng::Animator>()->Play("readypower");  // its clip starts the charge
  Seconds(2.5);  // runs to where the hero stood, touching him on the way
  EXPECT_TRUE(boss->hitPlayerThisCharge());
  // Exactly one attackNum is lost although the charge runs through the hero; hitPlayerThisCharge()
  // tells that the hit has been spent.
  EXPECT_FLOAT_EQ(health->curHp, before - boss->attackNum);
}

TEST_F(FinalBossesTest, ADirectionZeroKillDiesNextFrameABombKillAtOnce) {
  TrainBoss* boss = Train({0, 0});
  ASSERT_NE(boss, nullptr);
  boss->isStartFire = true;
  // 5000 against 1500 health stops at 0, not below. With a last argument of 0 the death is left to
  // the next update, hence dying() is still false before the Step.
  boss->BeAttack(5000, {0, 20}, 1, 0);
  EXPECT_EQ(boss->Bosscurhp(), 0);
  EXPECT_FALSE(boss->dying());
  Step();
  EXPECT_TRUE(boss->dying());
  boss->BeAttack(100, {0, 20}, 1, 1);  // after death nothing changes
  EXPECT_EQ(boss->Bosscurhp(), 0);
  Seconds(3);
  // The first death slows the world's time. Without this reset the scale check at the end could
  // pass on what the first boss left behind.
  world->SetTimeScale(1);

  TrainBoss* second = Train({400, 0});
  ASSERT_NE(second, nullptr);
  // The damage loses its fraction before it is taken off: 1499.9 becomes 1499, and 1500 - 1499
  // leaves 1. Subtracting first would leave 0.1, which truncates to 0.
  second->BeBomb(1499.9f);
  EXPECT_EQ(second->Bosscurhp(), 1);  // truncated
  EXPECT_FALSE(second->dying());
  second->BeBomb(1);
  EXPECT_TRUE(second->dying());
  EXPECT_FLOAT_EQ(world->time().timeScale, TrainBoss::kDeathTimeScale);
}

TEST_F(FinalBossesTest, ABulletAtALevelHeroOnTheLeftFliesLeft) {
  MakeHero({-200, 0});
  // Spawned at the hero's own height, so the aim has no vertical part and only the sign of x tells
  // left from right. An angle taken from the ratio y/x would be 0 on either side.
  eng::GameObject* o = Instantiate("trainBossBullet", {0, heroObject->transform().position().y});
  ASSERT_NE(o, nullptr);
  o->GetComponent<TrainBossBullet>()->Init();
  const float x0 = o->transform().position().x;
  Step(10);
  EXPECT_LT(o->transform().position().x, x0);
  EXPECT_NEAR(o->transform().position().y, heroObject->transform().position().y, 0.5f);
}

// --- the colour boss -------------------------------------------------------------------------

TEST_F(FinalBossesTest, TheFloorColourDecidesWhatAHitDoes) {
  struct Case {
    int floor, boss;
    ColorHit expect;
  };
  // All twelve pairs. Red beats green, green beats blue and blue beats red; the reverse of each
  // heals, while a matching floor or one without colour does nothing.
  const Case cases[] = {
      {kRed, kRed, ColorHit::Nothing},    {kRed, kBlue, ColorHit::Heal},      {kRed, kGreen, ColorHit::Damage},
      {kBlue, kRed, ColorHit::Damage},    {kBlue, kBlue, ColorHit::Nothing},  {kBlue, kGreen, ColorHit::Heal},
      {kGreen, kRed, ColorHit::Heal},     {kGreen, kBlue, ColorHit::Damage},  {kGreen, kGreen, ColorHit::Nothing},
      {kNoColor, kRed, ColorHit::Nothing}, {kNoColor, kBlue, ColorHit::Nothing}, {kNoColor, kGreen, ColorHit::Nothing},
  };
  SaDanBoss* boss = SaDan({0, 0});
  ASSERT_NE(boss, nullptr);
  for (const Case& c : cases) {
    EXPECT_EQ(JudgeColorHit(c.floor, c.boss), c.expect) << c.floor << " on " << c.boss;
    // Reset for each row so that results don't add up, and far enough below the 3000 cap for a
    // heal of 100 to show in full.
    boss->SetBosscurhp(2000);
    boss->colorPosType = c.floor;
    boss->colorSelfType = c.boss;
    boss->BeAttack(100, {0, 40}, 1, 0);
    const int expected = c.expect == ColorHit::Damage ? 1900 : c.expect == ColorHit::Heal ? 2100 : 2000;
    EXPECT_EQ(boss->Bosscurhp(), expected) << c.floor << " on " << c.boss;
  }
}

TEST_F(FinalBossesTest, AHealStopsAtFullHealth) {
  SaDanBoss* boss = SaDan({0, 0});
  ASSERT_NE(boss, nullptr);
  boss->SetBosscurhp(2980);
  boss->colorPosType = kRed;
  boss->colorSelfType = kBlue;
  // A red floor under a blue boss heals: 2980 + 50 would be 3030, and the cap holds it at 3000.
  boss->BeAttack(50, {0, 40}, 1, 0);
  EXPECT_EQ(boss->Bosscurhp(), 3000);
}

TEST_F(FinalBossesTest, AColourChangeAlwaysPicksAnotherColour) {
  for (int c : {kRed, kBlue, kGreen})
    for (float r : {0.0f, 0.25f, 0.5f, 0.5001f, 1.0f}) {
      // The draws include both ends, 0 and 1, and the two sides of the midpoint, where a choice
      // between the two other colours could slip back to the old one or run out of range.
      const int next = NextColor(c, r);
      EXPECT_NE(next, c);
      EXPECT_GE(next, kRed);
      EXPECT_LE(next, kGreen);
    }
  EXPECT_EQ(NextColor(kRed, 0.9f), kBlue);
  EXPECT_EQ(NextColor(kGreen, 0.1f), kBlue);
}

TEST_F(FinalBossesTest, OffThePointsItGoesToBAndPressesOnlyAtBsHeight) {
  SaDanBoss* boss = SaDan({37, 0});
  ASSERT_NE(boss, nullptr);
  // The points are replaced by known ones, none of them at the boss's x of 37. pressPos is the B
  // of the test's name.
  boss->pressPos = {200, 60, 0};
  boss->downPos = {0, 0, 0};
  boss->posC = {-200, 60, 0};
  boss->posD = {-300, 0, 0};
  boss->StartFire();
  eng::Animator* a = boss->gameObject().GetComponent<eng::Animator>();
  boss->startMoveTime = world->time().time - 100;
  boss->startChangeColorTime = world->time().time - 1;  // past the pause after a change, no change due
  // Restarting these two clocks leaves the move as the only action due.
  boss->startPressControlTime = boss->startControlGearTime = world->time().time;
  Step(2);
  EXPECT_TRUE(a->GetBool("is_move"));
  Seconds(3.2);
  EXPECT_NEAR(boss->transform().position().x, 200, 0.01f);
  EXPECT_NEAR(boss->transform().position().y, 60, 0.01f);

  // At a height other than B's only the control gear is worked, however long the press waited.
  boss->transform().SetPosition(eng::Vec3(0, 0, 0));
  for (int i = 0; i < 30; ++i) {
    // The clocks are set anew every frame: the move never falls due, so the boss stays at height
    // 0, while the press is always 100 s late. Only the height, 0 against B's 60, can then keep
    // is_press false.
    boss->startMoveTime = world->time().time;
    boss->startChangeColorTime = world->time().time - 1;
    boss->startPressControlTime = world->time().time - 100;
    Step();
    EXPECT_FALSE(a->GetBool("is_press"));
  }
}

TEST_F(FinalBossesTest, ABombAcrossAThirdLowersNobodyTheNextGunHitDoes) {
  SaDanBoss* boss = SaDan({0, 0});
  ASSERT_NE(boss, nullptr);
  boss->BeBomb(2100);  // 900 left, below a third of 3000
  EXPECT_EQ(boss->Bosscurhp(), 900);
  EXPECT_FALSE(boss->survivorSent());
  boss->colorPosType = kBlue;
  boss->colorSelfType = kRed;
  boss->colorPosType = kRed;  // a heal does not count either
  boss->colorSelfType = kBlue;
  // Heals 10, from 900 to 910, still under the third of 1000.
  boss->BeAttack(10, {0, 40}, 1, 0);
  EXPECT_FALSE(boss->survivorSent());
  boss->colorPosType = kBlue;
  boss->colorSelfType = kRed;
  // Takes 910 back to 900. The threshold was crossed long before by the bomb, so what sends the
  // survivor is a damaging hit that leaves health under a third, not the crossing itself.
  boss->BeAttack(10, {0, 40}, 1, 0);
  EXPECT_TRUE(boss->survivorSent());
}

// --- press and weights -----------------------------------------------------------------------

TEST_F(FinalBossesTest, APressReleasesOneToThreeBalls) {
  eng::GameObject* press = Instantiate("boss/final/press", {0, 0});
  ASSERT_NE(press, nullptr);
  Step();
  auto* pc = press->GetComponent<PressContainer>();
  // Indexed by the number of balls released; the assertions below keep that number within 1 to 3.
  int seen[4] = {0, 0, 0, 0};
  // Were the three counts equally likely, 40 rounds would miss one of them about 3 times in 10
  // million runs.
  for (int round = 0; round < 40; ++round) {
    const size_t before = world->FindObjectsOfType<GearBall>().size();
    pc->AnimCallFire();
    const size_t made = world->FindObjectsOfType<GearBall>().size() - before;
    ASSERT_GE(made, 1u);
    ASSERT_LE(made, 3u);
    ++seen[made];
    for (GearBall* b : world->FindObjectsOfType<GearBall>()) b->Bobmed();
  }
  // The product is above zero only if each count turned up at least once.
  EXPECT_GT(seen[1] * seen[2] * seen[3], 0);
}

TEST_F(FinalBossesTest, ABallPushedOnceVanishesAfterItsLifetime) {
  eng::GameObject* o = world->Service<eng::Pool>().Spawn("gearBall", eng::Vec3(0, 20, 0));
  ASSERT_NE(o, nullptr);
  auto* ball = o->GetComponent<GearBall>();
  // The ball comes straight from the pool, so the test starts it by hand before the frames in
  // which it gets its push.
  ball->Reinit();
  Step(3);
  EXPECT_TRUE(ball->pushed());
  EXPECT_LT(o->GetComponent<eng::Rigidbody2D>()->velocity().x, 0);
  Seconds(6.2);
  EXPECT_TRUE(ball->isBobmed);
  // The spent ball is switched off rather than destroyed, which is why it can still be read here.
  EXPECT_FALSE(o->activeSelf());
}

TEST_F(FinalBossesTest, AWeightFromX500LandsBetween420And720AndHurtsOncePerEntry) {
  for (int i = 0; i < 20; ++i) {
    eng::GameObject* w = Instantiate("weightLeft", {500, 0});
    ASSERT_NE(w, nullptr);
    auto* gc = w->GetComponent<GearControl>();
    // A weight accepts having no marker.
    gc->InitData(nullptr);
    // The landing point is drawn from 80 left to 220 right of the start: 500 - 80 = 420 and 500 +
    // 220 = 720.
    EXPECT_GE(gc->randPosX, 420);
    EXPECT_LE(gc->randPosX, 720);
    world->Destroy(w);
  }
  MakeHero({0, 0});
  Step();
  eng::GameObject* w = Instantiate("weightRight", {0, 100});
  ASSERT_NE(w, nullptr);
  auto* gc = w->GetComponent<GearControl>();
  gc->upPosY = 100;
  gc->upTime = 5;  // it hangs over the hero a while
  const float before = health->curHp;
  // Put right on the hero and left there for 20 frames. Damage per frame would take many times
  // attackNum; damage on entry takes it once.
  w->transform().SetPosition(eng::Vec3(heroObject->transform().position().x, heroObject->transform().position().y, 0));
  Step(20);
  EXPECT_FLOAT_EQ(health->curHp, before - gc->attackNum);
}

TEST_F(FinalBossesTest, AWeightsMarkerShowsWhereItLandsAndGoesOnceItHasFallen) {
  eng::GameObject* w = Instantiate("weightLeft", {500, 4});
  ASSERT_NE(w, nullptr);
  // The weight removes the marker itself, so it is watched through a Ref, which turns false when
  // the object goes; a raw pointer would dangle.
  eng::Ref<eng::GameObject> marker;
  marker.Reset(Instantiate("weightAlert", {500, 4}));
  ASSERT_TRUE(marker);
  auto* gc = w->GetComponent<GearControl>();
  gc->InitData(marker.get());
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_FLOAT_EQ(marker->transform().position().x, gc->randPosX);
  // The three phases add up to 1.4 s, so at 1.2 s the weight is still falling and the marker must
  // be there; at 1.7 s it must be gone.
  Seconds(1.2);  // 0.3 s wait, 0.6 s rise, 0.5 s fall
  EXPECT_TRUE(marker);
  Seconds(0.5);
  EXPECT_FALSE(marker);  // no stale markers pile up on the floor
}

}  // namespace
}  // namespace game::testing
