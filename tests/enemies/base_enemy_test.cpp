// The enemy base in a tiny world: dying once, coins, the kill mission, searching and turning,
// stuns, burns and the blow that reaches every target once.
#include "enemies/enemy_rewards.h"
#include "enemies_fixture.h"
#include "services/sence_manager.h"

#include <set>

namespace game::testing {
namespace {

// Adds nothing to EnemiesTest and only gives these tests their own group. A typical test spawns an
// enemy, strikes it through its public calls, steps frames and reads the result. The steps matter:
// a PlainEnemy that has lost its health stays active until the next frame, and only then are its
// kill and its coins counted.
class BaseEnemyTest : public EnemiesTest {};

TEST_F(BaseEnemyTest, AKillingBlowLeavesExactlyZeroHealthAndTheColliderOffThenDeathComesNextFrameEvenPaused) {
  BaseEnemy* enemy = Spawn("PlainEnemy", 0);
  Frames(2);
  enemy->SetPaused(true);
  // The tests compare kills with a count taken beforehand, so they do not depend on what the save
  // already holds.
  const int killsBefore = save().killNum;
  // Seven more than the full health, so a plain subtraction would leave -7 where exactly 0 is
  // expected.
  enemy->BeAttack(enemy->hp + 7, {0, 15}, 1, 0);
  EXPECT_EQ(enemy->curHp, 0);
  EXPECT_FALSE(enemy->gameObject().GetComponent<eng::Collider>()->enabled());
  EXPECT_TRUE(enemy->gameObject().activeSelf()) << "the death waits for the next frame";
  EXPECT_EQ(save().killNum, killsBefore);

  // The pause is still on, so the pending death has to be handled even in a paused enemy's frame.
  Frames(1);
  EXPECT_FALSE(enemy->gameObject().activeSelf()) << "back in the pool although paused";
  EXPECT_EQ(save().killNum, killsBefore + 1);
}

TEST_F(BaseEnemyTest, DamageAfterTheKillingBlowIsIgnoredSoThereIsOneDeathAndOneSetOfCoins) {
  BaseEnemy* enemy = Spawn("PlainEnemy", 0);
  Frames(2);
  const int killsBefore = save().killNum;
  enemy->BeAttack(enemy->hp, {0, 15}, 1, 0);
  // Two more hits by different routes fall between the killing blow and the frame that handles the
  // death. Either could start a second death if zero health did not turn it away.
  enemy->BeAttack(10, {0, 15}, 1, 1);
  enemy->BeBomb(10);
  EXPECT_EQ(enemy->curHp, 0);
  EXPECT_EQ(enemy->currentMoveSpeed(), 0);
  Frames(1);
  const int coins = Coins();
  EXPECT_GE(coins, kFewestCoins);
  EXPECT_LE(coins, kMostCoins);
  // A late weapon call on the pooled body changes nothing.
  enemy->Die(1);
  enemy->BeAttack(10, {0, 15}, 1, 1);
  // Gives a wrongly started second death time to show up in the coins or the kills.
  Frames(3);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(save().killNum, killsBefore + 1);
}

TEST_F(BaseEnemyTest, EveryDeathDropsTwoToFourCoinsAndNoneWhenTheKindDropsNone) {
  std::set<int> seen;
  // If the three counts are equally likely, 40 deaths miss one of them about three times in ten
  // million runs.
  for (int i = 0; i < 40; ++i) {
    BaseEnemy* enemy = Spawn("PlainEnemy", 0);
    // Taken anew each round, because coins from earlier deaths may still be lying about.
    const int before = Coins();
    enemy->BeAttack(enemy->hp, {0, 15}, 1, 0);
    Frames(1);
    const int dropped = Coins() - before;
    ASSERT_GE(dropped, kFewestCoins);
    ASSERT_LE(dropped, kMostCoins);
    seen.insert(dropped);
  }
  EXPECT_EQ(seen.size(), 3u) << "2, 3 and 4 all come up";

  BaseEnemy* stingy = Spawn("PlainEnemy", 0);
  stingy->dropCoin = false;
  const int before = Coins();
  stingy->BeAttack(stingy->hp, {0, 15}, 1, 0);
  Frames(1);
  // Proves that the enemy did die, so the unchanged coin count is not just a survivor's.
  EXPECT_FALSE(stingy->gameObject().activeSelf());
  EXPECT_EQ(Coins(), before);
}

TEST_F(BaseEnemyTest, WithoutACoinTemplateDeathsGoOnAndSayItOnce) {
  // The game's content without its coin (nor the test's stand-in): the walkers, their clips,
  // sounds and tables, linked into a folder of this test's own.
  const fs::path content = fs::path(HOUNDFALL_SOURCE_DIR) / "content";
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path noCoin = fs::temp_directory_path() / ("houndfall-nocoin-" + std::to_string(::getpid()));
  // Clears what an interrupted run with the same id may have left, since the links below cannot be
  // created over existing ones.
  fs::remove_all(noCoin);
  fs::create_directories(noCoin / "prefabs");
  for (const char* folder : {"animations", "config", "_sound", "settings", "Images"})
    fs::create_directory_symlink(content / folder, noCoin / folder);
  // "prefabs" is a real folder with only "enemies" linked into it; linking the whole of it would
  // bring the coin template back.
  fs::create_directory_symlink(content / "prefabs/enemies", noCoin / "prefabs/enemies");
  fs::copy_file(content / "project.yaml", noCoin / "project.yaml");
  eng::Resources::SetRoots({fs::path(HOUNDFALL_TEST_DATA) / "sounds", noCoin, fs::path(HOUNDFALL_BUILT_CONTENT)});
  // Has to exist before the first death, because the notice is expected only once.
  eng::log::Capture log;
  for (int i = 0; i < 3; ++i) {
    BaseEnemy* enemy = Spawn("MutatedManEnemy", 0);
    enemy->BeAttack(enemy->hp, {0, 15}, 1, 1);
    // No frame is stepped here: after this blow the body is expected to be inactive at once,
    // unlike the PlainEnemy blows above that end in 0.
    EXPECT_FALSE(enemy->gameObject().activeSelf());
  }
  EXPECT_EQ(log.errors, "");
  size_t notices = 0;
  // Counts occurrences of the word, not lines, so the notice must name dropCoin exactly once.
  for (size_t at = log.lines.find("dropCoin"); at != std::string::npos; at = log.lines.find("dropCoin", at + 1)) ++notices;
  EXPECT_EQ(notices, 1u);
  // remove_all deletes the links themselves and does not follow them, so the real content folders
  // stay untouched.
  fs::remove_all(noCoin);
}

TEST_F(BaseEnemyTest, TheKillMissionCountsToFifteenThenTheNextKillCompletesItAndShowsItsTipOnce) {
  // Replaces the real tip with a probe that keeps the mission it was shown.
  SenceManager::Instance()->sysTipPrefb = eng::TemplatePath{"prefabs/tipProbe"};
  auto tips = [&] { return world->FindObjectsOfType<TipProbe>(); };
  SysMission accepted;
  accepted.missionId = kKillMissionId;
  // One short of the goal: the first kill makes 15 with status 0, the second leaves 15 and sets
  // status 1, and the third changes neither.
  accepted.missionNum = 14;
  MemeryManager::Instance().UpdateSysMission(accepted);
  const int killsBefore = save().killNum;

  auto kill = [&] {
    BaseEnemy* enemy = Spawn("PlainEnemy", 0);
    enemy->BeAttack(enemy->hp, {0, 15}, 1, 0);
    Frames(1);
  };
  // Reads the stored mission afresh on each call and returns a copy. It dereferences without a
  // check, so the mission must have been stored first, as it is above.
  auto mission = [&] { return *MemeryManager::Instance().GetSysMission(kKillMissionId); };

  kill();
  EXPECT_EQ(mission().missionNum, 15);
  EXPECT_EQ(mission().missionStatus, 0);
  EXPECT_TRUE(tips().empty());
  kill();
  EXPECT_EQ(mission().missionNum, 15);
  EXPECT_EQ(mission().missionStatus, 1);
  ASSERT_EQ(tips().size(), 1u) << "the scene manager made the side-mission tip";
  EXPECT_EQ(tips().front()->shown.missionId, kKillMissionId);
  EXPECT_EQ(tips().front()->shown.missionStatus, 1) << "shown as completed";
  kill();  // done: left alone
  EXPECT_EQ(mission().missionStatus, 1);
  EXPECT_EQ(tips().size(), 1u);
  EXPECT_EQ(save().killNum, killsBefore + 3) << "the total grows with every kill";
}

TEST_F(BaseEnemyTest, APatrollerChasesOnlyInsideItsSearchBoxAndTurnsOnlyBeyondFourUnits) {
  // The hero stands far off; what the enemy sees is a trigger box on the layer "player", so
  // nothing is pushed. A new enemy walks right.
  BasePlayer* hero = Hero(-1900);
  hero->isDebug = true;
  struct Case {
    float targetOffset;  ///< Target x minus enemy x.
    bool chases;
    int facing;
    bool walks;  ///< False once the target is on its reach line.
  };
  const Case cases[] = {
      {150, false, 1, true}, {-150, false, 1, true},  // outside hatedDis 100: patrols on
      {90, true, 1, true},   {-90, true, -1, true},   // inside: walks at him
      {-3, true, 1, true},                            // turns only when more than 4 units off,
      {-5, true, -1, false},                          // and then has him in reach
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "target at " << c.targetOffset);
    eng::GameObject* target = Dummy("target", 1000 + c.targetOffset);
    target->GetComponent<eng::Rigidbody2D>()->bodyType = eng::BodyType::Kinematic;
    target->GetComponent<eng::Collider>()->isTrigger = true;
    // The cast is unchecked and relies on Dummy having made a box collider. At 2 units wide the
    // box stays close to the offset under test.
    static_cast<eng::BoxCollider2D*>(target->GetComponent<eng::Collider>())->size = {2, 28};
    // Instantiated directly and destroyed at the end of the round, so no facing or setting carries
    // over to the next case.
    auto* enemy = world->Service<eng::Templates>().Instantiate("PlainEnemy", eng::Vec3(1000, kGroundTop, 0), 0)
                      ->GetComponent<BaseEnemy>();
    enemy->is_follwer_palyer = false;
    enemy->hatedDis = 100;
    Frames(2);
    EXPECT_EQ(enemy->is_radomMove, !c.chases);
    EXPECT_EQ(enemy->facing(), c.facing);
    EXPECT_EQ(enemy->transform().localScale().x, static_cast<float>(c.facing));
    EXPECT_NEAR(enemy->gameObject().GetComponent<eng::Rigidbody2D>()->velocity().x,
                c.walks ? c.facing * enemy->moveSpeed : 0, 0.01);
    world->Destroy(&enemy->gameObject());
    world->Destroy(target);
    // Lets the destroyed pair leave the world before the next enemy looks for a target.
    Frames(1);
  }
}

TEST_F(BaseEnemyTest, APatrollerTurnsAtItsLimits) {
  BaseEnemy* enemy = Spawn("PlainEnemy", 0);
  enemy->is_follwer_palyer = false;
  enemy->randomX = 30;
  // Set to 0 first, so the -30 below can only come from Reinit, which works out both limits from
  // the position and randomX.
  enemy->leftPosX = 0;
  enemy->Reinit();  // limits round where it stands
  EXPECT_FLOAT_EQ(enemy->leftPosX, -30);
  EXPECT_FLOAT_EQ(enemy->rightPosX, 30);
  float lowest = 0, highest = 0;
  // Eight seconds, enough to walk to both limits. The bounds below accept a turn from 1 unit short
  // of a limit to 3 units past it.
  for (int i = 0; i < 60 * 8; ++i) {
    world->Step();
    lowest = std::min(lowest, enemy->transform().position().x);
    highest = std::max(highest, enemy->transform().position().x);
  }
  EXPECT_LT(lowest, -29);
  EXPECT_GT(highest, 29);
  EXPECT_GT(lowest, -33) << "turned at the left limit";
  EXPECT_LT(highest, 33) << "turned at the right limit";
}

TEST_F(BaseEnemyTest, TwoFlashesThreeSecondsApartOfFiveSecondsEachStunForEight) {
  BaseEnemy* enemy = Spawn("MutatedManEnemy", 0);
  Frames(1);
  enemy->BeFlashBomb(5);
  EXPECT_TRUE(enemy->isStunned());
  EXPECT_FALSE(enemy->gameObject().GetComponent<eng::Animator>()->enabled());
  Seconds(3);
  // The second flash starts the five seconds again: 3 + 5 = 8. Were it ignored the stun would end
  // at 5, and were it added to the 2 seconds left it would end at 10.
  enemy->BeFlashBomb(5);
  // This is 7.9 s after the first flash, and the next wait goes to 8.1 s.
  Seconds(4.9);
  EXPECT_TRUE(enemy->isStunned());
  Seconds(0.2);
  EXPECT_FALSE(enemy->isStunned());
  EXPECT_TRUE(enemy->gameObject().GetComponent<eng::Animator>()->enabled());
}

TEST_F(BaseEnemyTest, BurningFireTakesOneHealthPerTouchUnclampedAndTheDeathFollowsNextFrame) {
  BaseEnemy* enemy = Spawn("PlainEnemy", 0);
  Frames(1);
  eng::GameObject* fire = world->CreateObject("燃烧火");
  eng::GameObject* smoke = world->CreateObject("smoke");
  // Less than one touch takes, so the result of -0.5 shows that burning does not stop at zero as
  // BeAttack does.
  enemy->curHp = 0.5f;
  eng::Component& asComponent = *enemy;
  asComponent.OnParticleCollision(*smoke);
  EXPECT_FLOAT_EQ(enemy->curHp, 0.5f) << "only the burning fire burns";
  asComponent.OnParticleCollision(*fire);
  EXPECT_FLOAT_EQ(enemy->curHp, -0.5f);
  // Burning to death leaves the collider on, while a killing blow switches it off at once.
  EXPECT_TRUE(enemy->gameObject().GetComponent<eng::Collider>()->enabled());
  asComponent.OnParticleCollision(*fire);
  EXPECT_FLOAT_EQ(enemy->curHp, -0.5f) << "a dead enemy does not burn";
  // Read after the fatal touch, which shows that the kill is counted in the next frame and not by
  // the touch.
  const int kills = save().killNum;
  Frames(1);
  EXPECT_FALSE(enemy->gameObject().activeSelf());
  EXPECT_EQ(save().killNum, kills + 1);
}

TEST_F(BaseEnemyTest, ABurstOfHitsShowsRedAndEndsWhiteATenthOfASecondAfterItsFirstHit) {
  BaseEnemy* enemy = Spawn("MutatedManEnemy", 0);
  // Enough health that neither hit kills, as a death would end the flash early.
  enemy->hp = enemy->curHp = 1000;
  Frames(1);
  auto* torso = enemy->gameObject().FindChild("rig/torso")->GetComponent<eng::SpriteRenderer>();
  const eng::Color own = torso->color;
  enemy->BeAttack(1, {0, 15}, 1, 0);
  // Red here means the sprite's own red and alpha with green and blue at zero, not a fixed colour.
  EXPECT_EQ(torso->color, eng::Color(own.r, 0, 0, own.a));
  Frames(3);
  // Comes 0.05 s into the first flash and must not prolong it.
  enemy->BeAttack(1, {0, 15}, 1, 0);
  Frames(3);  // 0.1 s after the first hit
  EXPECT_EQ(torso->color, own);
  // Now 0.2 s after the first hit, past the 0.15 s at which a flash of the second hit's own would
  // have ended.
  Frames(6);
  EXPECT_EQ(torso->color, own) << "the later flash was cancelled, not left red";
}

TEST_F(BaseEnemyTest, ABlowReachesTheHeroAndEverySimpleTargetOnTheStruckObjectOnce) {
  BasePlayer* hero = Hero(10);
  // Two probes on one object: the blow has to reach every such component and not stop at the first
  // it finds.
  auto* survivor = hero->gameObject().AddComponent<StrikeProbe>();
  auto* machine = hero->gameObject().AddComponent<StrikeProbe>();
  BaseEnemy* enemy = Spawn("PlainEnemy", 0);
  Frames(2);
  const float before = hero->curHp;
  // The hero must survive the blow, or the exact subtraction below might not hold.
  ASSERT_GT(before, enemy->attackNum);
  enemy->Anim_Call_Attack();
  EXPECT_FLOAT_EQ(hero->curHp, before - enemy->attackNum);
  // Comparing the whole list also proves that the probe was struck only once.
  EXPECT_EQ(survivor->taken, std::vector<float>{enemy->attackNum});
  EXPECT_EQ(machine->taken, std::vector<float>{enemy->attackNum});

  enemy->SetPaused(true);
  enemy->Anim_Call_Attack();
  EXPECT_FLOAT_EQ(hero->curHp, before - enemy->attackNum) << "no blow lands while paused";
}

}  // namespace
}  // namespace game::testing
