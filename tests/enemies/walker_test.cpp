// The melee walkers from their real templates: the chase and the blow on the clip's frame, deaths
// by bullet and by blade, blood, the kinds' quirks, and a stunned walker reborn from the pool.
#include "enemies/enemy_rewards.h"
#include "enemies_fixture.h"
#include "engine/content/scenes.h"
#include "engine/core/yaml.h"

#include <set>

namespace game::testing {
namespace {

// Walkers are spawned from the pool, stepped frame by frame, and judged by their animator's state
// and flags, by health, by the save's kill count and by the pooled effects they leave. The pool
// hands the same bodies and splashes out again, so several tests check that nothing from an
// earlier life or hit carries over, and wait for an effect to go back before the next round.
// Anim_Call_Attack is normally reached through a clip event, but a test may call it directly to
// try the striking frame alone.
class WalkerTest : public EnemiesTest {
 protected:
  eng::Animator& AnimatorOf(BaseEnemy* e) { return *e->gameObject().GetComponent<eng::Animator>(); }
  // The torso is found by its path below the walker, so a template used with this helper needs a
  // rig/torso child with a SpriteRenderer.
  eng::SpriteRenderer& Torso(BaseEnemy* e) {
    return *e->gameObject().FindChild("rig/torso")->GetComponent<eng::SpriteRenderer>();
  }
  /// The live copies of a pooled effect.
  std::vector<eng::GameObject*> Live(const std::string& effect) { return world->FindAllByName(effect + "(Clone)"); }
};

TEST_F(WalkerTest, EveryKindSpawnsFromItsTemplateWithItsOwnClassNumbersAndClips) {
  const char* kinds[] = {"MutatedManEnemy", "NurseEnemy",    "PatientEnemy",     "RescuerEnemy", "DaggerSoldierEnemy",
                         "ChiefEnemy",      "ClerkEnemy",    "DoctorEnemy",      "FemaleEnemy",  "WolfEnemy",
                         "WorkEnemy2",      "WorkerEnemy1",  "LightEnemy",       "MalePoliceEnemy", "MaskSoliderEnemy",
                         "PrisonerEnemy",   "MouseEnemy",    "SandWormEnemy",    "PickEnemy",    "MaleEnemy",
                         "MaleNewEnemy"};
  // Declared before the first spawn, so that errors from every template and from the later clip
  // binding are collected.
  eng::log::Capture log;
  float x = -1500;
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind);
    WalkerEnemy* walker = Spawn<WalkerEnemy>(kind, x += 140);
    ASSERT_NE(walker, nullptr);
    // The template's name and the class name of its walker component must be the same.
    EXPECT_EQ(walker->type().name, kind);
    EXPECT_EQ(walker->gameObject().GetComponent<IEnemy>(), static_cast<IEnemy*>(walker)) << "what weapons find";
    EXPECT_GT(walker->hp, 0);
    EXPECT_GT(walker->attackNum, 0);
    EXPECT_GT(walker->moveSpeed, 0);
    EXPECT_GT(walker->attackRate, 0);
    EXPECT_TRUE(walker->gameObject().CompareTag("enemy"));
    EXPECT_EQ(walker->gameObject().layer(), eng::Layers::Index("enemy"));
  }
  Frames(30);  // clips bind when the animators start; their events must find Anim_Call_Attack
  EXPECT_EQ(log.errors, "");
  // Each spawn must have given a walker of its own, and all of them must still be there after the
  // frames above.
  EXPECT_EQ(world->FindObjectsOfType<WalkerEnemy>().size(), std::size(kinds));
}

TEST_F(WalkerTest, APooledWalkerChasesTheHeroStrikesOnItsClipFrameAndBringsHimToOneDeath) {
  BasePlayer* hero = Hero(70);
  WalkerEnemy* walker = Spawn<WalkerEnemy>("MutatedManEnemy", 0);
  // The hero's object is destroyed when he dies, so his end is watched through a Ref; the raw
  // pointer must not be used after that.
  eng::Ref<eng::GameObject> heroObject(&hero->gameObject());
  Frames(1);
  const float fullHp = hero->curHp;
  // He has to survive the first blow, or the exact subtraction checked below would not hold.
  ASSERT_GT(fullHp, walker->attackNum);

  // It walks up to him and stops with him on its reach line.
  ASSERT_GT(FramesUntil([&] { return walker->canStrike(); }, 5), 0);
  EXPECT_GT(walker->transform().position().x, 30);
  // Standing in reach does no harm by itself; damage waits for the clip.
  EXPECT_FLOAT_EQ(hero->curHp, fullHp);

  // The swing starts; the blow lands on the clip's striking frame (0.32 s in), not before.
  const int toSwing = FramesUntil([&] { return AnimatorOf(walker).IsInState("attack"); }, 5);
  ASSERT_GT(toSwing, 0);
  EXPECT_FLOAT_EQ(hero->curHp, fullHp);
  const int toBlow = FramesUntil([&] { return hero->curHp < fullHp; }, 2);
  // 0.32 s at 60 frames a second is 19.2 frames, so a blow after 18 to 21 frames passes.
  EXPECT_NEAR(toBlow, 0.32 * 60, 2);
  EXPECT_FLOAT_EQ(hero->curHp, fullHp - walker->attackNum);

  // Blow after blow, every attackRate seconds, to one death.
  ASSERT_GT(FramesUntil([&] { return !heroObject; }, 60), 0);
  EXPECT_EQ(world->FindObjectsOfType<GameOverProbe>().size(), 1u);
  // The walker stays active beside the place of death for two more seconds, which must not report
  // a second game over.
  Frames(120);
  EXPECT_EQ(world->FindObjectsOfType<GameOverProbe>().size(), 1u);
  EXPECT_TRUE(walker->gameObject().activeSelf());
}

TEST_F(WalkerTest, AKillingBulletEndsTheWalkerInTheSameCallWithItsDebrisBlownAway) {
  for (int direction : {-1, 1}) {
    SCOPED_TRACE(direction);
    WalkerEnemy* walker = Spawn<WalkerEnemy>("MutatedManEnemy", 0);
    Frames(2);
    // Read before the hit, because the comparison is made on the body after it has gone back to
    // the pool, where a leftover flash would show in its next life.
    const eng::Color own = Torso(walker).color;
    const int kills = save().killNum, coins = Coins();
    // A last argument other than 0 makes this a bullet's hit, which finishes the walker inside the
    // call; the blade's kill below passes 0 and leaves the end to a later frame.
    walker->BeAttack(walker->hp, {2, 15}, static_cast<float>(direction), direction);
    EXPECT_FALSE(walker->gameObject().activeSelf()) << "back in the pool at once";
    EXPECT_EQ(save().killNum, kills + 1);
    EXPECT_GE(Coins() - coins, kFewestCoins);
    EXPECT_EQ(Torso(walker).color, own) << "no red flash on the way out";
    auto deaths = Live("walkerDeath");
    ASSERT_FALSE(deaths.empty());
    for (auto* ps : deaths.back()->GetComponentsInChildren<eng::ParticleSystem>())
      EXPECT_FLOAT_EQ(ps->forceOverLifetime.x, 20.0f * direction);
    // This also keeps the first direction's debris from being mistaken for the second's.
    Seconds(2);  // the effect runs out and goes back
    EXPECT_TRUE(Live("walkerDeath").empty() || !Live("walkerDeath").back()->activeSelf());
  }
}

TEST_F(WalkerTest, ABladeKillLeavesTheBodyForOneFrameAndAPausedWalkerKeepsItUntilThePauseEnds) {
  WalkerEnemy* walker = Spawn<WalkerEnemy>("MutatedManEnemy", 0);
  Frames(2);
  const int kills = save().killNum;
  // The damage exceeds the health by 3, yet curHp must stop at 0 and not go to -3.
  walker->BeAttack(walker->hp + 3, {2, 15}, 1, 0);
  EXPECT_EQ(walker->curHp, 0);
  // The collider goes off with the blow itself, while the body is still active.
  EXPECT_FALSE(walker->gameObject().GetComponent<eng::Collider>()->enabled());
  // Paused before any frame has run, so the removal is still outstanding when the pause begins.
  walker->SetPaused(true);
  Seconds(1);
  EXPECT_TRUE(walker->gameObject().activeSelf());
  // The kill is counted when the body is removed, not when the blow lands.
  EXPECT_EQ(save().killNum, kills);
  walker->SetPaused(false);
  Frames(1);
  EXPECT_FALSE(walker->gameObject().activeSelf());
  EXPECT_EQ(save().killNum, kills + 1);
}

TEST_F(WalkerTest, BloodTurnsToTheHitter) {
  struct Case {
    float facing;
    eng::Vec3 scale;
  };
  // Blood takes the sign of the facing on x and y and keeps z at 1: 0.5 gives 1, not 0.5, and 0
  // gives a splash with no size.
  const Case cases[] = {{1, {1, 1, 1}}, {0.5f, {1, 1, 1}}, {0, {0, 0, 1}}, {-1, {-1, -1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facing);
    WalkerEnemy* walker = Spawn<WalkerEnemy>("MutatedManEnemy", 0);
    walker->BeAttack(1, {3, 18}, c.facing, 0);
    auto blood = Live("walkerBlood");
    ASSERT_FALSE(blood.empty());
    eng::GameObject* drop = blood.back();
    EXPECT_EQ(drop->transform().localScale(), c.scale);
    EXPECT_FLOAT_EQ(drop->transform().position().x, 3);
    EXPECT_FLOAT_EQ(drop->transform().position().y, 18);
    // The splash needs time to go back to the pool. The next case may get it again with this
    // case's scale, so after the 0 case the hit must set the scale afresh, not multiply it.
    Seconds(1);
    pool().Despawn(&walker->gameObject());
  }
}

TEST_F(WalkerTest, TheNewZombieTurnsOverWhateverBloodThePoolHandsItOnEveryHitFromTheLeft) {
  WalkerEnemy* walker = Spawn<WalkerEnemy>("MaleNewEnemy", 0);
  walker->BeAttack(1, {0, 15}, -1, 0);
  eng::GameObject* drop = Live("walkerBlood").back();
  // This kind negates the scale it finds on all three axes, z included, instead of setting it: 1
  // becomes -1 here, and the same splash turns back to 1 on the next hit.
  EXPECT_EQ(drop->transform().localScale(), eng::Vec3(-1, -1, -1));
  Seconds(1);  // the splash goes back to the pool, turned over
  // The pointer may still be used because the pool switches the splash off without destroying it.
  ASSERT_FALSE(drop->activeSelf());
  walker->BeAttack(1, {0, 15}, -1, 0);
  ASSERT_TRUE(drop->activeSelf()) << "the pool hands out the same splash";
  EXPECT_EQ(drop->transform().localScale(), eng::Vec3(1, 1, 1));
  Seconds(1);
  walker->BeAttack(1, {0, 15}, 1, 0);
  EXPECT_EQ(drop->transform().localScale(), eng::Vec3(1, 1, 1)) << "a hit from the right leaves it";
}

TEST_F(WalkerTest, AStrikingFrameWithNobodyInReachHurtsNobodyButEndsTheSwing) {
  BasePlayer* hero = Hero(300);
  WalkerEnemy* walker = Spawn<WalkerEnemy>("MutatedManEnemy", 0);
  Frames(2);
  const float hp = hero->curHp;
  // Called directly, so neither the timer nor the clip has a part in the result.
  walker->Anim_Call_Attack();
  EXPECT_FLOAT_EQ(hero->curHp, hp);
  // The three flags together take the animator out of the swing and into standing, though nobody
  // was hit.
  EXPECT_TRUE(AnimatorOf(walker).GetBool("is_stop"));
  EXPECT_FALSE(AnimatorOf(walker).GetBool("is_attack"));
  EXPECT_FALSE(AnimatorOf(walker).GetBool("is_move"));
}

TEST_F(WalkerTest, AWalkerKilledWhileStunnedComesBackFromThePoolAnimatedAndStrikesAgain) {
  WalkerEnemy* walker = Spawn<WalkerEnemy>("MutatedManEnemy", 0);
  Frames(2);
  // Thirty seconds outlast the whole test, so the walker can recover only through its rebirth, not
  // by the stun running out.
  walker->BeFlashBomb(30);
  ASSERT_FALSE(AnimatorOf(walker).enabled());
  // Killed as by a bullet, so it is already back in the pool on the next line with the stun still
  // on it.
  walker->BeAttack(walker->hp, {0, 15}, 1, 1);
  ASSERT_FALSE(walker->gameObject().activeSelf());

  BasePlayer* hero = Hero(70);
  WalkerEnemy* again = Spawn<WalkerEnemy>("MutatedManEnemy", 0);
  ASSERT_EQ(again, walker) << "the pool gives the same walker back";
  // No frame has passed since the spawn, so the spawn itself must have cleared the stun and
  // switched the animator on.
  EXPECT_TRUE(AnimatorOf(again).enabled());
  EXPECT_FALSE(again->isStunned());
  Frames(1);
  const float hp = hero->curHp;
  EXPECT_GT(FramesUntil([&] { return hero->curHp < hp; }, 6), 0) << "it strikes again";
}

TEST_F(WalkerTest, APatrollingWalkerKeepsPatrollingThroughAStunWhileAChaserStandsStill) {
  WalkerEnemy* patroller = Spawn<WalkerEnemy>("MutatedManEnemy", 0);
  // Without the hero to follow, it is left with the random walk, which is confirmed after the
  // first frames.
  patroller->is_follwer_palyer = false;
  WalkerEnemy* chaser = Spawn<WalkerEnemy>("MutatedManEnemy", 400);
  Hero(600)->isDebug = true;  // far from the patroller, seen by nobody: the chaser walks on
  Frames(5);
  ASSERT_TRUE(patroller->is_radomMove);
  patroller->BeFlashBomb(2);
  chaser->BeFlashBomb(2);
  Frames(10);
  EXPECT_NE(patroller->gameObject().GetComponent<eng::Rigidbody2D>()->velocity().x, 0);
  EXPECT_FALSE(AnimatorOf(patroller).enabled()) << "frozen in its pose";
  EXPECT_EQ(chaser->gameObject().GetComponent<eng::Rigidbody2D>()->velocity().x, 0);
  // Together with the ten frames above this passes the two seconds of the stun, so the chaser must
  // be moving again.
  Seconds(2);
  EXPECT_NE(chaser->gameObject().GetComponent<eng::Rigidbody2D>()->velocity().x, 0);
}

TEST_F(WalkerTest, TheMousesClipSpeedChangesFromLifeToLifeAndTheOldZombieShamblesAtHalfSpeed) {
  std::set<float> speeds;
  for (int i = 0; i < 8; ++i) {
    WalkerEnemy* mouse = Spawn<WalkerEnemy>("MouseEnemy", 0);
    const float s = AnimatorOf(mouse).speed;
    EXPECT_GE(s, 0.7f);
    EXPECT_LE(s, 1.0f);
    speeds.insert(s);
    // Sent back on each pass so that the next spawn can be a new life of the same body; the speed
    // has to be drawn per spawn, not once per object.
    pool().Despawn(&mouse->gameObject());
  }
  // At least five different speeds in eight lives are asked for, which leaves room for a few
  // repeats.
  EXPECT_GT(speeds.size(), 4u);

  BasePlayer* hero = Hero(60);
  hero->isDebug = true;
  WalkerEnemy* male = Spawn<WalkerEnemy>("MaleEnemy", 0);
  Frames(10);
  EXPECT_FLOAT_EQ(AnimatorOf(male).speed, 0.5f);
  EXPECT_TRUE(AnimatorOf(male).GetBool("is_moving"));
  ASSERT_GT(FramesUntil([&] { return AnimatorOf(male).IsInState("Zomble_Attack"); }, 8), 0);
  // Half speed belongs to the walk; the attack clip must run at full speed, or its striking frame
  // would come twice as late.
  EXPECT_FLOAT_EQ(AnimatorOf(male).speed, 1.0f);
}

TEST_F(WalkerTest, TheTestYardsWalkersLoadAndPatrolTheEastGround) {
  // Only our root of the hero's yard: the rest needs the mechanisms, which come later.
  auto yard = eng::LoadYamlFile(fs::path(HOUNDFALL_SOURCE_DIR) / "content/scenes/tests/Yard.yaml", "Yard.yaml");
  eng::Value walkersOnly = eng::Value::List();
  // The root is picked by name into a list of its own, since LoadDocument takes a list of roots.
  for (const eng::Value& root : yard->Items())
    if (const eng::Value* name = root.Find("name"); name && name->AsString() == "Walkers") walkersOnly.Items().push_back(root);
  ASSERT_EQ(walkersOnly.Items().size(), 1u);
  eng::log::Capture log;
  std::vector<std::string> errors;
  ASSERT_TRUE(world->Service<eng::Scenes>().LoadDocument(walkersOnly, "Yard", &errors)) << errors.front();
  eng::GameObject* east = world->CreateObject("east ground");  // the yard's east ground, x 300 .. 600
  east->SetLayer(eng::Layers::Index("ground"));
  // Centred on 450 and 300 wide, the box covers 300 to 600, and its top lies at -10 + 20 / 2 = 0.
  east->transform().SetPosition(eng::Vec2(450, -10));
  east->AddComponent<eng::BoxCollider2D>()->size = {300, 20};
  auto walkers = world->FindObjectsOfType<WalkerEnemy>();
  ASSERT_EQ(walkers.size(), 3u);
  // Ten seconds of single steps, with the limits checked after each one, so that a brief step over
  // the edge is caught too.
  for (int i = 0; i < 60 * 10; ++i) {
    world->Step();
    for (WalkerEnemy* w : walkers) {
      // A walker with limits 320 and 400, for example, may be seen anywhere between 316 and 404.
      constexpr float kTurnOvershoot = 4;  // units walked in the frames a turn takes
      ASSERT_TRUE(w->is_radomMove);
      ASSERT_GT(w->transform().position().x, w->leftPosX - kTurnOvershoot);
      ASSERT_LT(w->transform().position().x, w->rightPosX + kTurnOvershoot) << w->gameObject().name();
    }
  }
  EXPECT_EQ(log.errors, "");
}

}  // namespace
}  // namespace game::testing
