// The shipped flying mother over a small arena: its health shared among five holes on each
// platform, hits through the holes, its wing cycle with the cacti and bees it lets out once the
// fight is on, and its death with the enemies, the side mission and the fight record.
#include "bosses/fly/fly_boss.h"

#include "../player/hero_fixture.h"
#include "bosses/boss_fingh_record.h"
#include "bosses/fight_result.h"
#include "bosses/fly/fly_boss_hole.h"
#include "bosses/level_calls.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "enemies/critters/cacti_enemy.h"
#include "enemies/flyers/bee.h"
#include "enemies/flyers/fly_enemy.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "boss_arena.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::testing {
namespace {

/// Stands in for the cavern's level script, whose story goes on after the result.
class StoryProbe final : public eng::Component, public IBossOverStory {
 public:
  static void Describe(eng::Type<StoryProbe>& type) { (void)type; }
  void AnimBossOver() override { ++calls; }
  int calls = 0;
};

class FlyBossTest : public BossArena<HeroWorld> {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    if (HasFatalFailure()) return;
    eng::Register<StoryProbe>();
    Prepare();
  }
  /// A fresh world for the next row of a table.
  void Fresh() {
    NewWorld();
    Prepare();
  }
  void Prepare() {
    OpenArena();
    Builder();
    record = world->CreateObject("record")->AddComponent<BossFinghtRecord>();
    record->bossId = 4;
  }
  /// The boss in the air at (0, 120), with a hidden bee and cactus as the scene gives them.
  void MakeBoss(bool pc) {
    ConfigManager::Instance()->isPc = pc;
    bee = Instantiate("Bee", {-40, 100});
    ASSERT_NE(bee, nullptr);
    bee->SetActive(false);
    cactus = Instantiate("CactiEnemy", {0, 0});
    ASSERT_NE(cactus, nullptr);
    cactus->SetActive(false);
    eng::GameObject* o = Instantiate("boss/FlyBoss", {0, 120});
    ASSERT_NE(o, nullptr);
    boss = o->GetComponent<FlyBoss>();
    ASSERT_NE(boss, nullptr);
    boss->flyEnemy = bee;
    boss->cacti = cactus;
    Step();
  }
  FlyBossHole* Hole(int id) const {
    return boss->gameObject().FindChild("body/hole" + std::to_string(id))->GetComponent<FlyBossHole>();
  }
  bool HoleShut(int id) const {
    eng::GameObject* hole = boss->gameObject().FindChild("body/hole" + std::to_string(id));
    return hole->GetComponent<eng::SpriteRenderer>()->enabled() && !hole->GetComponent<eng::Collider>()->enabled();
  }
  bool Red() const { return boss->gameObject().FindChild("body")->GetComponent<eng::SpriteRenderer>()->color.g < 0.5f; }
  template <class T>
  int Count() const {
    return static_cast<int>(world->FindObjectsOfType<T>().size());
  }
  std::string State() const { return boss->gameObject().GetComponent<eng::Animator>()->GetCurrentStateName(); }

  BossFinghtRecord* record = nullptr;
  FlyBoss* boss = nullptr;
  eng::GameObject* bee = nullptr;
  eng::GameObject* cactus = nullptr;
};

TEST_F(FlyBossTest, HealthIsSharedAmongTheHolesOnEachPlatform) {
  struct Case {
    bool pc;
    int hp;
    float share;
  };
  for (const Case c : {Case{true, 4000, 800}, Case{false, 2000, 400}}) {
    Fresh();
    ASSERT_NO_FATAL_FAILURE(MakeBoss(c.pc));
    EXPECT_EQ(boss->Hp(), c.hp);
    EXPECT_EQ(boss->CurHp(), c.hp);
    for (int id = 1; id <= FlyBoss::kHoles; ++id) {
      EXPECT_FLOAT_EQ(boss->HoleHp(id), c.share) << id;
      EXPECT_FALSE(HoleShut(id)) << id;
    }
  }
}

TEST_F(FlyBossTest, AHitThroughAHoleCountsAndOneOverItsShareBreaksIt) {
  ASSERT_NO_FATAL_FAILURE(MakeBoss(true));
  Hole(2)->BeAttack(100.7f, {0, 0}, 1, 1);
  EXPECT_FLOAT_EQ(boss->HoleHp(2), 699.3f);
  EXPECT_EQ(boss->CurHp(), 3900);  // the boss loses the whole units only
  EXPECT_TRUE(Red());
  Seconds(0.15);
  EXPECT_FALSE(Red());

  Hole(3)->BeAttack(801, {0, 0}, 1, 1);
  EXPECT_TRUE(HoleShut(3));
  EXPECT_FALSE(HoleShut(2));
  EXPECT_EQ(boss->CurHp(), 3099);
  Hole(3)->BeBomb(500);  // bombs do nothing to a hole
  EXPECT_EQ(boss->CurHp(), 3099);
  EXPECT_EQ(Hole(3)->GetCurrentHealth(), 0);

  // Damage beyond a hole's share is taken in full: the boss can die with holes left.
  Hole(1)->BeAttack(3200, {0, 0}, 1, 1);
  EXPECT_LE(boss->CurHp(), 0);
  Step();
  EXPECT_TRUE(boss->startDie);
  EXPECT_FALSE(HoleShut(4));
}

TEST_F(FlyBossTest, TheLastHoleEndsTheBossEvenWhenFractionsLeftItHealth) {
  ASSERT_NO_FATAL_FAILURE(MakeBoss(true));
  // 266.9 three times takes 800.7 from a hole but only 798 from the boss.
  for (int id = 1; id <= FlyBoss::kHoles; ++id)
    for (int i = 0; i < 3; ++i) Hole(id)->BeAttack(266.9f, {0, 0}, 1, 1);
  for (int id = 1; id <= FlyBoss::kHoles; ++id) EXPECT_TRUE(HoleShut(id)) << id;
  EXPECT_EQ(boss->CurHp(), 0);
  Step();
  EXPECT_TRUE(boss->startDie);
}

TEST_F(FlyBossTest, AHitCountsWhenThePoolHasNoHitEffect) {
  ASSERT_NO_FATAL_FAILURE(MakeBoss(true));
  boss->hurtEffectPs.path = "";
  Hole(5)->BeAttack(50, {0, 0}, 1, 1);
  EXPECT_EQ(boss->CurHp(), 3950);
  EXPECT_FLOAT_EQ(boss->HoleHp(5), 750);
}

TEST_F(FlyBossTest, TheWingCycleRunsFromTheClipsAndTheTimers) {
  ASSERT_NO_FATAL_FAILURE(MakeBoss(true));
  EXPECT_EQ(State(), "stop");
  Seconds(2.9);
  EXPECT_EQ(State(), "stop");
  Seconds(0.3);  // rested stopTime 3 s
  EXPECT_EQ(State(), "flood");
  Seconds(1 + 0.6 + 0.1);  // the flood clip opens the wings, the wing clip opens up (at 4.6 s)
  EXPECT_EQ(State(), "open");
  Seconds(3.5);
  EXPECT_EQ(State(), "open");
  Seconds(0.3);  // openTime 4 s
  EXPECT_EQ(State(), "closeWing");
  Seconds(0.9);
  EXPECT_EQ(State(), "stop");
  // Before the fight a whole cycle lets nothing out.
  EXPECT_EQ(Count<Bee>(), 0);
  EXPECT_EQ(Count<CactiEnemy>(), 0);

  // A game pause holds the cycle.
  boss->paused = true;
  Seconds(4);
  EXPECT_EQ(State(), "stop");
}

TEST_F(FlyBossTest, OnceAttackingItPlantsCactiUpToItsMostAndTopsThemUp) {
  struct Case {
    bool pc;
    int most;
  };
  for (const Case c : {Case{true, 4}, Case{false, 1}}) {
    Fresh();
    ASSERT_NO_FATAL_FAILURE(MakeBoss(c.pc));
    boss->attacking = true;
    boss->AnimCallOpenWing();
    Seconds(1);
    ASSERT_EQ(Count<CactiEnemy>(), c.most) << c.pc;
    for (CactiEnemy* planted : world->FindObjectsOfType<CactiEnemy>()) {
      EXPECT_NEAR(planted->transform().position().x, 0, FlyBoss::kCactusSpread + 0.01f);
      EXPECT_FLOAT_EQ(planted->transform().position().y, 0);  // the hidden cactus's height
    }
    world->Destroy(&world->FindObjectsOfType<CactiEnemy>().front()->gameObject());
    Step();
    boss->AnimCallOpenWing();
    Seconds(1);
    EXPECT_EQ(Count<CactiEnemy>(), c.most) << c.pc;
  }
}

TEST_F(FlyBossTest, ABeeReleaseIsDroppedWholeWhenItWouldBringMoreThanTwentyFlyers) {
  struct Case {
    int flyers;
    bool released;
  };
  for (const Case c : {Case{19, false}, Case{16, true}}) {
    Fresh();
    ASSERT_NO_FATAL_FAILURE(MakeBoss(true));
    for (int i = 0; i < c.flyers; ++i) Instantiate("FlyEnemy", {static_cast<float>(300 + i * 20), 200});
    Step();
    ASSERT_EQ(Count<FlyEnemy>(), c.flyers);
    boss->attacking = true;
    boss->AnimCallOpen();
    Seconds(4.2);  // at most four bees, each within 1 s
    const int bees = Count<Bee>();
    if (c.released) {
      EXPECT_GE(bees, 2);
      EXPECT_LE(bees, 4);
    } else {
      EXPECT_EQ(bees, 0);
    }
  }
}

TEST_F(FlyBossTest, ItsDeathEndsTheLevelsEnemiesSlowsTimeAndClosesTheRecordWithTheStory) {
  MakeHeroOnFloor();
  ASSERT_NO_FATAL_FAILURE(MakeBoss(true));
  auto* story = world->CreateObject("Level_25")->AddComponent<StoryProbe>();
  GameManager::Instance()->isStory = true;
  MemeryManager::Instance().UpdateSysMission(SysMission{.missionId = FlyBoss::kSideMission});
  boss->attacking = true;
  boss->AnimCallOpenWing();
  Seconds(1);
  ASSERT_GT(Count<CactiEnemy>(), 0);
  boss->ShowHpBar();
  record->StartRecordFight();

  Hole(1)->BeAttack(4000, {0, 0}, 1, 1);
  Step();
  EXPECT_TRUE(boss->startDie);
  EXPECT_FLOAT_EQ(world->timeScale(), FlyBoss::kDeathTimeScale);
  for (CactiEnemy* planted : world->FindObjectsOfType<CactiEnemy>()) EXPECT_LE(planted->curHp, 0);
  eng::Ref<eng::GameObject> gone(&boss->gameObject());
  // Frames are real seconds: 1 s of game time at 0.3 takes 3.33 s.
  Seconds(3.4);
  EXPECT_FLOAT_EQ(world->timeScale(), 1);
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(FlyBoss::kSideMission)->missionStatus, 1);
  EXPECT_TRUE(record->isStartRecord);  // not yet: the result waits for the death effect
  Seconds(0.7);                        // the death effect at 0.5 s of game time, then 1.2 s
  EXPECT_FALSE(record->isStartRecord);
  EXPECT_TRUE(gone);
  Seconds(0.3);  // removed 1.5 s after the death effect
  EXPECT_FALSE(gone);
  Seconds(2.8);
  FightResult* panel = world->FindObjectOfType<FightResult>();
  ASSERT_NE(panel, nullptr);
  Seconds(2.5);
  panel->CloseLayer();
  EXPECT_EQ(story->calls, 1);
}

TEST_F(FlyBossTest, TheSideMissionIsSettledOnlyInStoryModeAndOnlyWhenOpen) {
  struct Case {
    bool story;
    bool accepted;
    int status;  ///< -1: no record
  };
  for (const Case c : {Case{false, true, 0}, Case{true, false, -1}}) {
    Fresh();
    ASSERT_NO_FATAL_FAILURE(MakeBoss(true));
    GameManager::Instance()->isStory = c.story;
    if (c.accepted) MemeryManager::Instance().UpdateSysMission(SysMission{.missionId = FlyBoss::kSideMission});
    Hole(1)->BeAttack(4000, {0, 0}, 1, 1);
    Seconds(0.5);
    const SysMission* sm = MemeryManager::Instance().GetSysMission(FlyBoss::kSideMission);
    EXPECT_EQ(sm ? sm->missionStatus : -1, c.status) << c.story;
  }
}

}  // namespace
}  // namespace game::testing
