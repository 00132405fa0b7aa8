// The fight record counts real seconds whatever the time scale, grades by boss and platform, and
// its shipped result panel reveals the fight and goes on only once time runs again.
#include "bosses/boss_fingh_record.h"
#include "bosses/fight_grade.h"
#include "bosses/fight_result.h"

#include "../player/hero_fixture.h"
#include "engine/platform/preferences.h"
#include "services/config_manager.h"
#include "boss_arena.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// Checks the grade and the clock text as plain functions, then runs a BossFinghtRecord frame by
// frame from its start to the panel it brings up. StartRecordFight begins the count,
// StopRecordFight ends it and takes the continuation, and about three seconds later a FightResult
// can be found in the world. The time scale belongs to the world, so the tests read it there to
// see when the panel holds the game and when it lets go.
TEST(FightGrade, LimitsByBossAndPlatform) {
  struct Case {
    int bossId;
    bool isPc;
    float seconds;
    SocreStage grade;
  };
  // Upper limits are inclusive: on a desktop boss 1 gives S at 90 s and A at 91 s, C at 135 s and
  // D at 136 s. The same 100 s is A on a desktop but S on a phone. A pair without limits yields
  // None however fast the fight was.
  const Case cases[] = {
      {1, true, 90, SocreStage::S},   {1, true, 91, SocreStage::A},    {1, true, 100, SocreStage::A},
      {1, true, 115, SocreStage::B},  {1, true, 135, SocreStage::C},   {1, true, 136, SocreStage::D},
      {1, false, 100, SocreStage::S}, {4, true, 60, SocreStage::S},    {4, false, 60, SocreStage::S},
      {4, false, 161, SocreStage::A}, {5, false, 160, SocreStage::C},  {5, false, 161, SocreStage::D},
      {5, true, 10, SocreStage::None}, {6, false, 10, SocreStage::None}, {0, true, 10, SocreStage::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GradeFight(c.bossId, c.isPc, c.seconds), c.grade) << c.bossId << (c.isPc ? " pc " : " phone ") << c.seconds;
}

// Minutes are padded to two digits but never carried into hours, so 6000 s reads 100:00.
TEST(FightGrade, ClockShowsMinutesAndSeconds) {
  EXPECT_EQ(FightClock(59), "00:59");
  EXPECT_EQ(FightClock(125), "02:05");
  EXPECT_EQ(FightClock(600), "10:00");
  EXPECT_EQ(FightClock(6000), "100:00");
}

class FightRecordTest : public BossArena<HeroWorld> {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so without this check the
    // next line could use a world that was never made.
    if (HasFatalFailure()) return;
    record = world->CreateObject("record")->AddComponent<BossFinghtRecord>();
    record->bossId = 1;
    record->bossHp = 3000;
    record->bossName = "甲虫女王";
    record->bossName_EN = "Beetle Queen";
    record->bossName_TW = "甲蟲女王";
  }
  // Adding 0.5 rounds to the nearest frame; a bare cast would drop one whenever the product falls
  // just under a whole number.
  void RealSeconds(double s) { Step(static_cast<int>(s * kFps + 0.5)); }
  FightResult* Panel() const { return world->FindObjectOfType<FightResult>(); }

  BossFinghtRecord* record = nullptr;
};

TEST_F(FightRecordTest, CountsRealSecondsThroughSlowedAndStoppedTime) {
  MakeHeroOnFloor();
  record->StartRecordFight();
  world->SetTimeScale(0.3f);
  // Game time would advance only 0.615 s here and not at all at scale 0, so a count of 4 after
  // 4.05 s can come from real time alone. The odd 0.05 s keeps the checks off the edge of a tick.
  RealSeconds(2.05);
  world->SetTimeScale(0);
  RealSeconds(2);
  world->SetTimeScale(1);
  EXPECT_FLOAT_EQ(record->useTime, 4);
  // A second start neither resets nor doubles the count.
  record->StartRecordFight();
  RealSeconds(1);
  EXPECT_FLOAT_EQ(record->useTime, 5);
  // The second under way when it stops counts in full.
  RealSeconds(0.5);
  record->StopRecordFight(nullptr);
  RealSeconds(2);
  EXPECT_FLOAT_EQ(record->useTime, 6);
}

TEST_F(FightRecordTest, ResultGradesRevealsAndGoesOnAtNormalTime) {
  MakeHeroOnFloor();
  ConfigManager::Instance()->isPc = true;
  eng::Preferences::SetString("curLan", "EN");
  record->StartRecordFight();
  RealSeconds(90.5);  // counted as 91 s: grade A
  // No real scale is -1, so the value also shows whether the continuation ran.
  float scaleAtContinuation = -1;
  record->StopRecordFight([&] { scaleAtContinuation = world->timeScale(); });
  // Brackets the delay: no panel 2.9 s after the stop, but one by 3.2 s.
  RealSeconds(2.9);
  ASSERT_EQ(Panel(), nullptr);
  RealSeconds(0.3);
  FightResult* panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->bossNameText->text, "Beetle Queen");
  EXPECT_EQ(panel->useTimeText->text, "TIME:01:31");
  EXPECT_EQ(panel->bossHpText->text, "BOSS HP:3000");
  EXPECT_EQ(panel->socreImage->sprite, panel->aSp);
  ASSERT_NE(panel->gradeText, nullptr);
  EXPECT_EQ(panel->gradeText->text, "A");  // the letter on the medal
  RealSeconds(0.3);
  EXPECT_EQ(world->timeScale(), 0);
  EXPECT_FALSE(panel->btnClose->activeSelf());
  EXPECT_FALSE(panel->bossHpText->gameObject().activeSelf());
  // The reveal has to run on real time, since the panel itself holds the scale at 0.
  RealSeconds(2.1);
  EXPECT_TRUE(panel->bossHpText->gameObject().activeSelf());
  EXPECT_TRUE(panel->socreImage->gameObject().activeSelf());
  EXPECT_TRUE(panel->btnClose->activeSelf());
  // The continuation runs inside this call, after the scale is back at 1; the panel's object is
  // gone a frame later.
  panel->CloseLayer();
  EXPECT_EQ(scaleAtContinuation, 1);
  Step();
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(FightRecordTest, TextsFollowTheLanguageAndAnUngradedBossKeepsThePicture) {
  MakeHeroOnFloor();
  ConfigManager::Instance()->isPc = true;
  record->bossId = 5;  // no desktop row
  record->useTime = 59;
  struct Case {
    const char* lan;
    const char* name;
    const char* time;
    const char* hp;
  };
  for (Case c : {Case{"cn", "甲虫女王", "击杀用时:00:59", "BOSS血量:3000"},
                 Case{"tw", "甲蟲女王", "擊殺用時:00:59", "BOSS血量:3000"},
                 Case{"en", "Beetle Queen", "TIME:00:59", "BOSS HP:3000"}}) {
    // Lower case here and "EN" in the test above both select English.
    eng::Preferences::SetString("curLan", c.lan);
    record->ShowPassTip();
    FightResult* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->bossNameText->text, c.name);
    EXPECT_EQ(panel->useTimeText->text, c.time);
    EXPECT_EQ(panel->bossHpText->text, c.hp);
    EXPECT_EQ(panel->socreImage->sprite.path, "Images/UI/medal_d");  // the template's own
    EXPECT_EQ(panel->gradeText->text, "");                              // and no grade to tell
    // Removed with a frame to spare, so that Panel() finds the next language's panel and not this
    // one.
    world->Destroy(&panel->gameObject());
    Step();
  }
}

TEST_F(FightRecordTest, WithoutAPlayerThePanelClosesAndTimeRuns) {
  bool called = false;
  // No hero was made, so the panel must neither stay nor leave time stopped, and the continuation
  // is dropped.
  record->StopRecordFight([&] { called = true; });
  RealSeconds(3.5);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(world->timeScale(), 1);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace game::testing
