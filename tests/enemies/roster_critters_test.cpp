// The cactus, bat, snake spit, exploder, bugs and hive from their real templates.
#include "enemies/bugs/bug_hive_enemy.h"
#include "enemies/bugs/small_bug.h"
#include "enemies/critters/bat_enemy.h"
#include "enemies/critters/cacti_enemy.h"
#include "enemies/critters/explode_enemy.h"
#include "enemies/critters/snake_bullet.h"
#include "enemies/enemy_rewards.h"
#include "roster_fixture.h"

namespace game::testing {
namespace {

using CritterTest = RosterTest;

// The cactus is destroyed on death, not put back in a pool. The object is marked inside BeAttack
// and is gone after the next step, so the test watches it through a Ref taken before the blow and
// does not touch the cactus pointer afterwards.
TEST_F(CritterTest, ACactusKilledByABladeIsDestroyedInTheSameCallWithNothingGiven) {
  auto* cactus = Make<CactiEnemy>("CactiEnemy", 0);
  Frames(2);
  eng::Ref<eng::GameObject> body(&cactus->gameObject());
  const int kills = save().killNum;
  cactus->BeAttack(cactus->hp, {0, 10}, 1, 0);  // a blade: no push
  EXPECT_TRUE(body->isDestroyPending()) << "in the same call";
  Frames(1);
  EXPECT_FALSE(body);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(save().killNum, kills);
}

TEST_F(CritterTest, ACallThroughTheBaseReachesTheBasesSearchResetAndAttackNotTheCactuss) {
  BasePlayer* hero = Hero(8);
  auto* cactus = Make<CactiEnemy>("CactiEnemy", 0);
  Frames(2);
  const float full = hero->curHp;
  cactus->StabPlayer();  // its own: the hero in its box is stabbed
  EXPECT_FLOAT_EQ(hero->curHp, full - cactus->attackNum);
  static_cast<IEnemy*>(cactus)->Attack();  // the base's: its reach line (a box corner to corner) finds him too
  // Lowered first so that the return to full hp shows that a reset ran; a leftPosX other than 0
  // then shows that it was the base's.
  cactus->curHp = 1;
  static_cast<IEnemy*>(cactus)->Reinit();  // the base's rebirth works out patrol limits; the cactus's does not
  EXPECT_FLOAT_EQ(cactus->curHp, cactus->hp);
  EXPECT_NE(cactus->leftPosX, 0);
}

TEST_F(CritterTest, ABatSeesTheHeroFiftyBelowButNotAHundredBelow) {
  struct Case {
    float aboveHisHead;
    bool sees;
  };
  constexpr float kHeroHeight = 28;
  for (const Case& c : {Case{100, false}, Case{50, true}}) {
    // For 50 the bat is placed at 28 + 50 = 78, for 100 at 128. The ledge is 4 thick and centred 2
    // lower, so its top lies exactly at the bat's height.
    const float above = kHeroHeight + c.aboveHisHead;
    SCOPED_TRACE(c.aboveHisHead);
    eng::GameObject* ledge = world->CreateObject("ledge");
    ledge->SetTag("ground");
    ledge->SetLayer(eng::Layers::Index("ground"));
    ledge->transform().SetPosition(eng::Vec2(0, above - 2));
    ledge->AddComponent<eng::BoxCollider2D>()->size = {400, 4};
    Dummy("hero stand-in", 30);
    auto* bat = Spawn<BatEnemy>("BatEnemy", 0);
    bat->transform().SetPosition(eng::Vec2(0, above));
    // Wide enough that the sideways 30 to the target cannot decide the result; only the height
    // differs between the cases.
    bat->hatedDis = 500;
    bat->is_follwer_palyer = false;
    Frames(3);
    EXPECT_EQ(bat->is_radomMove, !c.sees);
    // Bat, target and ledge all go before the next case, and the step lets the removals finish. A
    // target left behind would stand beside the new one.
    pool().Despawn(&bat->gameObject());
    for (eng::GameObject* o : world->FindAllByName("hero stand-in")) world->Destroy(o);
    world->Destroy(ledge);
    Frames(1);
  }
}

TEST_F(CritterTest, ABatsDeathClipEndsInTheBaseDeathWithCoinsAndAKill) {
  auto* bat = Spawn<BatEnemy>("BatEnemy", 0);
  Frames(2);
  const int kills = save().killNum;
  // Damage equal to its health is enough to kill, but coins and the kill are counted only when the
  // clip ends, so they are read after the wait.
  bat->BeAttack(bat->hp, {0, 3}, 1, 1);
  EXPECT_TRUE(bat->gameObject().activeSelf()) << "its clip is still to play";
  ASSERT_GT(FramesUntil([&] { return !bat->gameObject().activeSelf(); }, 2), 0);
  EXPECT_GE(Coins(), kFewestCoins);
  EXPECT_EQ(save().killNum, kills + 1);
}

TEST_F(CritterTest, ASpitOnTheGroundHurtsAHeroWhoStepsInOnceAndASpitOnTheHeroHurtsOnce) {
  BasePlayer* hero = Hero(200);
  Frames(2);
  const float full = hero->curHp;
  auto* lying = Make<SnakeBullet>("snakeSpit", 0, 10);
  lying->attackNum = 7;
  // The body turning kinematic is the sign that the spit has landed. The hero waits at 200 until
  // then, so the fall cannot hit him.
  ASSERT_GT(FramesUntil([&] { return lying->gameObject().GetComponent<eng::Rigidbody2D>()->isKinematic(); }, 2), 0)
      << "landed";
  EXPECT_FALSE(lying->used());
  hero->transform().SetPosition(eng::Vec2(0, kGroundTop));
  Frames(10);
  EXPECT_FLOAT_EQ(hero->curHp, full - 7);
  EXPECT_TRUE(lying->used());
  auto* onHero = Make<SnakeBullet>("snakeSpit", 0, 14);
  onHero->attackNum = 7;
  // Twenty frames of touching must cost 7 once: 7 from the first spit and 7 from this one make 14.
  Frames(20);
  EXPECT_FLOAT_EQ(hero->curHp, full - 14) << "one more burn, however long it touches";
}

TEST_F(CritterTest, AnExploderKilledByABulletBlowsUpOnItsNextFrameHurtingWithinFortyWithCoinsAndAKill) {
  BasePlayer* hero = Hero(35);
  // One target on each side of the limit of 40: the hero at 35, and at 90 a box whose probe
  // records every blow it takes.
  eng::GameObject* far = Dummy("far", 90);
  auto* farTarget = far->AddComponent<StrikeProbe>();
  auto* exploder = Spawn<ExplodeEnemy>("ExplodeEnemy", 0);
  exploder->is_follwer_palyer = false;
  exploder->transform().SetLocalScale({-1, 1, 1});
  Frames(1);
  const float full = hero->curHp;
  const int kills = save().killNum;
  exploder->BeAttack(exploder->hp, {0, 15}, -1, -1);  // a bullet: the walkers would end at once
  EXPECT_TRUE(exploder->gameObject().activeSelf()) << "lies at 0 until its next frame";
  EXPECT_FLOAT_EQ(exploder->curHp, 0);
  // The blast, the coins and the kill all belong to this one step; until it runs the exploder is
  // still active with 0 health.
  Frames(1);
  EXPECT_FALSE(exploder->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(hero->curHp, full - exploder->attackNum);
  EXPECT_TRUE(farTarget->taken.empty()) << "beyond 40";
  EXPECT_GE(Coins(), kFewestCoins);
  EXPECT_LE(Coins(), kMostCoins);
  EXPECT_EQ(save().killNum, kills + 1);
}

TEST_F(CritterTest, AnExploderThatReachesTheHeroIsItsOwnDeath) {
  BasePlayer* hero = Hero(60);
  auto* exploder = Spawn<ExplodeEnemy>("ExplodeEnemy", 0);
  Frames(1);
  const float full = hero->curHp;
  const int kills = save().killNum;
  // Nothing in the test hits the exploder, so its end within 4 seconds comes from reaching the
  // hero, who starts 60 away.
  ASSERT_GT(FramesUntil([&] { return !exploder->gameObject().activeSelf(); }, 4), 0);
  EXPECT_FLOAT_EQ(hero->curHp, full - exploder->attackNum);
  EXPECT_GE(Coins(), kFewestCoins);
  EXPECT_EQ(save().killNum, kills + 1);
}

TEST_F(CritterTest, ABossResetBugTurnsEatableFortyPercentOfTheTimeStaysSoAndAHiveResetNeverIs) {
  struct Case {
    bool wasEatable;
    bool isRandom;
    double eatableShare;  ///< Of many resets.
  };
  // A random reset clears the flag whatever it was. Any other reset keeps a bug that was eatable
  // and turns one that was not in 40 of 100 cases.
  const Case cases[] = {{false, false, 0.4}, {true, false, 1.0}, {true, true, 0.0}, {false, true, 0.0}};
  auto* bug = Spawn<SmallBug>("smallbug", 0);
  for (const Case& c : cases) {
    int eatable = 0;
    constexpr int kResets = 2000;
    for (int i = 0; i < kResets; ++i) {
      // Set again before every reset. Otherwise the first bug to turn eatable would stay so, and
      // the share of the first case would climb towards 1 instead of 0.4.
      bug->isBeEatBug = c.wasEatable;
      bug->Reinit(c.isRandom);
      eatable += bug->isBeEatBug;
    }
    // Over 2000 resets a share of 0.4 strays by about 0.011 as a rule, so 0.04 leaves room for
    // chance and still tells the cases apart.
    EXPECT_NEAR(static_cast<double>(eatable) / kResets, c.eatableShare, 0.04)
        << "was " << c.wasEatable << ", random " << c.isRandom;
  }
}

TEST_F(CritterTest, ABugBackFromThePoolAfterItsDeathClipLivesAgainUprightAndSeen) {
  // Both rebirths of a pooled bug: the bug boss's own reset, and an area box's (the base's).
  enum class Rebirth { Boss, AreaBox };
  for (Rebirth rebirth : {Rebirth::Boss, Rebirth::AreaBox}) {
    SCOPED_TRACE(rebirth == Rebirth::Boss ? "the boss's reset" : "an area box's reset");
    TearDown();
    SetUp();
    auto* bug = Spawn<SmallBug>("smallbug", 0);
    bug->Reinit(true);
    Seconds(1);
    bug->BeAttack(bug->hp, {0, 2}, 1, 1);
    ASSERT_GT(FramesUntil([&] { return !bug->gameObject().activeSelf(); }, 3), 0) << "its death clip ends it";

    // Getting the same object back is what makes this a second life: only a reused body can carry
    // over the clip, the scale and the colour of its death.
    ASSERT_EQ(Spawn<SmallBug>("smallbug", 100), bug) << "the same body";
    if (rebirth == Rebirth::AreaBox)
      static_cast<BaseEnemy*>(bug)->Reinit();
    else
      bug->Reinit(false);
    Seconds(2);  // four death clips long
    EXPECT_TRUE(bug->gameObject().activeSelf()) << "not ended by the last life's clip";
    EXPECT_FLOAT_EQ(bug->curHp, bug->hp);
    EXPECT_GT(bug->transform().localScale().y, 0) << "upright";
    EXPECT_FLOAT_EQ(bug->gameObject().GetComponent<eng::SpriteRenderer>()->color.a, 1) << "seen";
  }
}

TEST_F(CritterTest, ABugPlacedInASceneLivesThroughAPauseAndCrawlsOnceItEnds) {
  // Made from its template as a scene makes it: no pool, no hive, no one to reset it.
  auto* bug = Make<SmallBug>("smallbug", 0, kGroundTop + 20);
  // The bug belongs to no pool, so its end may destroy the object. The Ref allows asking
  // afterwards, and the last wait accepts either a destroyed or an inactive body.
  eng::Ref<eng::GameObject> body(&bug->gameObject());
  // Paused before its first step, so it has to get its life while it is held.
  bug->SetPaused(true);  // the level's opening holds it
  Seconds(1);
  EXPECT_FLOAT_EQ(bug->curHp, bug->hp);
  EXPECT_TRUE(bug->paused) << "given its life, it is still held";
  bug->SetPaused(false);
  Seconds(3);
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->activeSelf()) << "not ended at its first unpaused step";
  EXPECT_FLOAT_EQ(bug->curHp, bug->hp);
  EXPECT_FALSE(bug->dying());
  EXPECT_FALSE(bug->isBeEatBug);
  EXPECT_FALSE(body->GetComponent<eng::Animator>()->GetBool("is_drop")) << "landed and crawling";
  // And it dies as any other bug: its death clip ends it.
  bug->BeAttack(bug->hp, {0, 2}, 1, 1);
  EXPECT_GT(FramesUntil([&] { return !body || !body->activeSelf(); }, 3), 0);
}

TEST_F(CritterTest, AnEatenBugGivesNoCoinsNoEffectAndNoKill) {
  auto* bug = Spawn<SmallBug>("smallbug", 0);
  bug->Reinit(true);
  Frames(2);
  const int kills = save().killNum;
  bug->BeEat();
  EXPECT_FALSE(bug->gameObject().activeSelf());
  // Two more steps give a late coin, kill or effect the chance to show up before its absence is
  // checked.
  Frames(2);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(save().killNum, kills);
  EXPECT_TRUE(world->FindAllByName("critterDeath(Clone)").empty());
}

TEST_F(CritterTest, AHiveThrowsNewBugsWhileTheHeroIsOnItsLineEvenDuringAGamePause) {
  Dummy("hero stand-in", 100);
  auto* hive = Spawn<BugHiveEnemy>("BugHiveEnemy", 0);
  hive->transform().SetPosition(eng::Vec2(0, 10));  // its line at chest height
  hive->leftPosX = -200;
  hive->rightPosX = 200;
  hive->SetPaused(true);
  Frames(1);
  // Counted before the wait so that only an increase proves a throw. The hive itself is paused
  // throughout, and the bugs it throws must not take that over.
  const size_t before = world->FindObjectsOfType<SmallBug>().size();
  Seconds(8);
  const auto bugs = world->FindObjectsOfType<SmallBug>();
  ASSERT_GT(bugs.size(), before);
  for (SmallBug* b : bugs) {
    EXPECT_FALSE(b->paused) << "thrown bugs start unpaused";
    EXPECT_FALSE(b->isBeEatBug);
    EXPECT_FALSE(pool().IsSpawned(&b->gameObject())) << "new objects, not the pool's";
  }
}

TEST_F(CritterTest, AKilledHiveStaysAsAHuskWithNothingGiven) {
  auto* hive = Spawn<BugHiveEnemy>("BugHiveEnemy", 0);
  Frames(1);
  const int kills = save().killNum;
  // With a last argument of 0 the death is not carried out inside the call: the husk appears in
  // the next step.
  hive->BeAttack(hive->hp, {0, 10}, 1, 0);
  EXPECT_FALSE(hive->husk()) << "no push: the next frame";
  Frames(1);
  EXPECT_TRUE(hive->husk());
  // Unlike the other critters here, the dead hive is neither put away nor destroyed; it stays
  // active and only its picture changes.
  EXPECT_TRUE(hive->gameObject().activeSelf());
  EXPECT_EQ(hive->gameObject().GetComponent<eng::SpriteRenderer>()->picture.path, "Images/Rig/Critters/hive_dead");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(save().killNum, kills);
}

}  // namespace
}  // namespace game::testing
