// The frogs, the flyers and the turret from their real templates.
#include "enemies/flyers/bee.h"
#include "enemies/flyers/fly_enemy.h"
#include "enemies/frogs/frog_enemy.h"
#include "enemies/frogs/small_forg_enemy.h"
#include "enemies/spawners/pos_spawner.h"
#include "enemies/turret/machine_gun.h"
#include "roster_fixture.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "engine/content/scenes.h"
#include "engine/content/terrain.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/trail.h"

#include <algorithm>
#include <set>

namespace game::testing {
namespace {

// Drives the frogs, the flyers, the turret and a whole arena scene in the shared test world, and
// checks what they do to a target and to their own state. A test spawns its enemies from their
// templates, sets public fields to narrow the case, and then steps the world; time passes only in
// those steps, so calls made between them all fall in the same frame. Targets are either a bare
// box on the player layer or the real hero, whose health can be read. The last test loads a scene
// instead, and registers the further components for it first.
class AirTest : public RosterTest {
 protected:
  FrogEnemy* Frog(float x, bool fixed) {
    auto* frog = Spawn<FrogEnemy>("FrogEnemy", x);
    frog->isFixedPos = fixed;
    return frog;
  }
  // Finds bullets by object name, so the string must follow the name of the bullet's template:
  // with another name the count would stay 0 and the wait for a first shot would run out.
  int Bullets() { return static_cast<int>(world->FindAllByName("godEnemyBullet(Clone)").size()); }
};

TEST_F(AirTest, AColourFrogNeverAttacksInGreenOrYellowEvenWithAMovingHeroInReach) {
  eng::GameObject* target = Dummy("runner", 30);
  auto* frog = Frog(0, true);
  bool shotInRed = false;
  // 720 steps at 60 a second. That has to be long enough for red to come round and for a shot in
  // it, or the last check fails.
  for (int i = 0; i < 60 * 12; ++i) {
    target->GetComponent<eng::Rigidbody2D>()->SetVelocity({0, 0});
    // Put back to x = 30 or 31 in turn, because the speed of 40 set next would otherwise carry the
    // target out of reach: it covers about 0.67 in one step, but 480 over the whole run.
    target->transform().SetPosition(eng::Vec2(30 + (i % 2), kGroundTop));  // always moving
    target->GetComponent<eng::Rigidbody2D>()->SetVelocity({40, 0});
    world->Step();
    // Colour and attack are read after the same step, so an attack begun in red must also be over
    // by the frame in which the colour changes.
    if (frog->color() != FrogEnemy::ColorStatus::Red)
      EXPECT_FALSE(frog->attacking()) << "frame " << i;
    else
      shotInRed = shotInRed || frog->attacking();
  }
  EXPECT_TRUE(shotInRed) << "red does shoot at him";
}

TEST_F(AirTest, InRedAStillUnfiringHeroIsSparedAFiredShotIsRememberedAndKeptWhenNothingIsInReach) {
  eng::GameObject* target = Dummy("stander", 30);
  auto* frog = Frog(0, true);
  frog->delayGreenTime = frog->delayYellowTime = 0.01f;  // straight to red
  // Far longer than the 14 seconds at most that this test steps (2 + 4 + 3 + 3 + 2), so no change
  // of colour can be the reason for a shot or for its absence.
  frog->delayRedTime = 100;
  ASSERT_GT(FramesUntil([&] { return frog->color() == FrogEnemy::ColorStatus::Red; }, 2), 0);
  // The target is in reach at 30 all this time, so the frog holds back because he is still and
  // silent, not because he is far.
  Seconds(4);
  EXPECT_FALSE(frog->attacking());
  EXPECT_EQ(Bullets(), 0);
  // The hero steps away and fires: the check with nothing in reach keeps the flag.
  target->transform().SetPosition(eng::Vec2(400, kGroundTop));
  // Published only once the target is out at 400. At 30 the next check could spend the flag on a
  // shot, and nothing would be left to show that it is kept.
  EventService::Instance().GetEvent<FireAlertForg>().Publish();
  Seconds(3);
  EXPECT_TRUE(frog->heardFire());
  EXPECT_FALSE(frog->attacking());
  // Back in reach, standing still: the next check shoots.
  target->transform().SetPosition(eng::Vec2(30, kGroundTop));
  ASSERT_GT(FramesUntil([&] { return frog->attacking(); }, 3), 0);
  // The flag is already down when the attack is first seen, so one heard shot is not left over for
  // a second attack.
  EXPECT_FALSE(frog->heardFire());
  ASSERT_GT(FramesUntil([&] { return Bullets() > 0; }, 2), 0) << "its clip's key frame fires";
}

TEST_F(AirTest, AFrogPlacedFixedNeverMovesAndOnePlacedFreeTakesTurns) {
  auto* fixed = Frog(0, true);
  auto* free = Frog(-300, false);
  fixed->is_follwer_palyer = free->is_follwer_palyer = false;
  Frames(2);
  const float fixedX = X(fixed);
  bool freeMoved = false, freeStood = false;
  float lastFree = X(free);
  // Each step of the free frog sets one of the two flags: a move of more than 0.01 since the step
  // before counts as walking, anything less as standing. 0.01 a step is 0.6 units a second, so a
  // slight drift is not taken for a walk. Both flags must be set within the 720 steps.
  for (int i = 0; i < 60 * 12; ++i) {
    world->Step();
    EXPECT_NEAR(X(fixed), fixedX, 0.01) << "frame " << i;
    (std::fabs(X(free) - lastFree) > 0.01 ? freeMoved : freeStood) = true;
    lastFree = X(free);
  }
  EXPECT_TRUE(freeMoved);
  EXPECT_TRUE(freeStood);
}

TEST_F(AirTest, EverySmallFrogResetAddsAnotherPairOfLaunchImpulses) {
  auto* frog = Spawn<SmallForgEnemy>("SmallForgEnemy", 0);
  auto* rb = frog->gameObject().GetComponent<eng::Rigidbody2D>();
  // Equal lower and upper powers leave the random launch a single outcome, so exact speeds can be
  // checked.
  frog->minPowerY = frog->maxPowerY = 5000;  // 50 units/s at mass 100
  frog->minPowerX = frog->maxPowerX = 0;
  // Spawning has already launched the frog once with the template's own powers. Clearing that
  // speed makes the first reset below start from 0.
  rb->SetVelocity({0, 0});
  frog->Reinit();
  EXPECT_NEAR(rb->velocity().y, 50, 0.5);
  // No step runs between the two resets, so gravity takes nothing away: 50 + 50 = 100. A reset
  // that set the speed instead of adding to it would leave 50.
  frog->Reinit();
  EXPECT_NEAR(rb->velocity().y, 100, 0.5) << "the spawner's reset adds to the pool's";
  world->Step();
  EXPECT_TRUE(frog->gameObject().GetComponent<eng::Collider>()->isTrigger) << "rising faster than 20";
  Seconds(3);  // up, through nothing, and down again
  EXPECT_FALSE(frog->gameObject().GetComponent<eng::Collider>()->isTrigger);
  EXPECT_NEAR(frog->transform().position().y, kGroundTop, 1) << "landed on the ground, not through it";
}

TEST_F(AirTest, AFlyerWithoutAreaCornersChasesTheHeroEverywhereFromItsFirstFrame) {
  BasePlayer* hero = Hero(400);
  auto* fly = Spawn<FlyEnemy>("FlyEnemy", 0);
  // Spawn places it at ground height, so it is lifted to 80 before its first step.
  fly->transform().SetPosition(eng::Vec2(0, 80));
  Frames(1);
  EXPECT_TRUE(fly->chasing());
  // Only the horizontal gap is compared. It starts near 400 and must shrink by more than 30 within
  // a second, which a flyer hovering about its home would not manage.
  const float before = std::fabs(X(fly) - X(hero));
  Seconds(1);
  EXPECT_LT(std::fabs(X(fly) - X(hero)), before - 30);
  EXPECT_TRUE(fly->chasing());
}

TEST_F(AirTest, ADyingBeeOrGuardFlyerIgnoresASecondHit) {
  auto* bee = Spawn<Bee>("Bee", 0);
  auto* fly = Spawn<FlyEnemy>("FlyEnemy", 100);
  Frames(2);
  for (IEnemy* e : {static_cast<IEnemy*>(bee), static_cast<IEnemy*>(fly)}) {
    // The three calls follow each other with no step between, so what refuses the second hit and
    // the bomb must be state that the first hit sets, not something a later frame does.
    e->BeAttack(1000, {0, 0}, 1, 1);
    e->BeAttack(1000, {0, 0}, 1, 1);
    e->BeBomb(1000);
  }
  // Two enemies with one effect each make 2; a death handled twice would make 3 or more.
  EXPECT_EQ(world->FindAllByName("critterDeath(Clone)").size(), 2u) << "one death effect each";
  EXPECT_EQ(world->FindAllByName("critterBlood(Clone)").size(), 2u) << "one blood each";
  EXPECT_FALSE(bee->gameObject().activeSelf());
  EXPECT_FALSE(fly->gameObject().activeSelf());
}

TEST_F(AirTest, AGuardFlyerSentAgainFromThePoolIsWholeAndGuardsFromWhereItIsSentNow) {
  struct Case {
    const char* kind;
    bool bombed;  ///< A bomb ends the bat through its death clip; a hit ends a flyer at once.
  };
  for (const Case& c : {Case{"FlyEnemy", false}, Case{"FlyBatEnemy", false}, Case{"FlyBatEnemy", true}}) {
    SCOPED_TRACE(::testing::Message() << c.kind << (c.bombed ? " bombed" : " shot"));
    // Rebuilds the fixture for each case, so that no body from an earlier case waits in the pool
    // when the second spawn is expected to return this one.
    TearDown();
    SetUp();
    // Its area, with nobody in it: the flyer keeps to its home.
    eng::GameObject* a = world->CreateObject("area a");
    a->transform().SetPosition(eng::Vec2(-50, 0));
    eng::GameObject* b = world->CreateObject("area b");
    b->transform().SetPosition(eng::Vec2(50, 60));
    eng::GameObject* o = pool().Spawn(c.kind, eng::Vec3(0, 30, 0));
    ASSERT_NE(o, nullptr);
    auto* flyer = o->GetComponent<GuardFlyer>();
    // The corners span x from -50 to 50 and y from 0 to 60, around the first home at (0, 30). They
    // are objects of this world, so they can be set only after the spawn.
    flyer->flyPointA.Reset(a);
    flyer->flyPointB.Reset(b);
    // A second of life lets it settle at the first home, which its second life must not keep.
    Seconds(1);
    if (c.bombed)
      flyer->BeBomb(1000);
    else
      flyer->BeAttack(1000, {0, 30}, 1, 1);
    // FramesUntil steps before it asks, so a flyer that the hit put away at once still counts as
    // 1; only running out of time gives -1.
    ASSERT_GT(FramesUntil([&] { return !o->activeSelf(); }, 3), 0) << "back in the pool";

    // The pool must hand back the same object, or the checks below would look at a fresh flyer and
    // prove nothing about reuse. The area corners stay around 0, so a home kept from the first
    // life would draw it far from 300.
    ASSERT_EQ(pool().Spawn(c.kind, eng::Vec3(300, 30, 0)), o) << "the same body, sent elsewhere";
    Seconds(3);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FALSE(flyer->dying());
    EXPECT_FLOAT_EQ(flyer->GetCurrentHealth(), flyer->hp);
    EXPECT_NEAR(X(flyer), 300, GuardFlyer::kHomeReach) << "at home where it was sent, not where it lived before";
    // A hit of 1 is too small to kill, and it is counted only if the first death no longer makes
    // the flyer refuse hits.
    flyer->BeAttack(1, {300, 30}, 1, 1);
    EXPECT_FLOAT_EQ(flyer->GetCurrentHealth(), flyer->hp - 1) << "hits count again";
  }
}

TEST_F(AirTest, AFlyingBombHurtsOnlyWithinTwelve) {
  struct Case {
    float offset;
    bool hurts;
  };
  // One case on each side of the limit of 12.
  for (const Case& c : {Case{10, true}, Case{30, false}}) {
    SCOPED_TRACE(c.offset);
    BasePlayer* hero = Hero(0);
    auto* bomb = Spawn<FlyBomb>("FlyBomb", 0);
    bomb->transform().SetPosition(eng::Vec2(c.offset, 14));
    bomb->hateDis = 0;  // hold off the hunt: it is shot where it hangs
    Frames(1);
    const float full = hero->curHp;
    // Placed again because the step may have moved it, and the case depends on the exact offset.
    bomb->transform().SetPosition(eng::Vec2(c.offset, 14));
    bomb->BeAttack(bomb->hp, {0, 0}, 1, 1);
    // Read with no step after the hit, so the blast must do its harm inside the BeAttack call.
    EXPECT_EQ(hero->curHp < full, c.hurts);
    Frames(1);
    // Each case makes its own hero. This one has to be gone before the next, and the step after
    // the call lets the removal finish.
    world->Destroy(&hero->gameObject());
    Frames(1);
  }
}

TEST_F(AirTest, TheTurretFiresAtTheHeroInItsAreaEvenWithAnEnemyInTheLine) {
  BasePlayer* hero = Hero(120);
  auto* walker = Spawn<BaseEnemy>("MutatedManEnemy", 60);
  // Keeps the walker at 60, between the turret at 0 and the hero at 120, for as long as the turret
  // fires.
  walker->moveSpeed = 0;
  auto* gun = Make<MachineGun>("MachineGun", 0);
  Frames(2);
  const float walkerHp = walker->curHp;
  Seconds(1.5);
  EXPECT_TRUE(gun->firing());
  EXPECT_EQ(gun->facing(), 1);
  EXPECT_LT(walker->curHp, walkerHp) << "the walker stands first on the line";
  (void)hero;
}

TEST_F(AirTest, ALoneEnemyInTheLineIsShotWithTheTurretKeepingItsWay) {
  // No hero is made here, so the walker at 80 is what sets the turret off.
  auto* walker = Spawn<BaseEnemy>("MutatedManEnemy", 80);
  walker->moveSpeed = 0;
  walker->is_follwer_palyer = false;
  auto* gun = Make<MachineGun>("MachineGun", 0);
  Frames(2);
  const float walkerHp = walker->curHp;
  Seconds(1);
  EXPECT_TRUE(gun->firing());
  EXPECT_EQ(gun->facing(), 1);
  EXPECT_LT(walker->curHp, walkerHp);
}

TEST_F(AirTest, AnEnemysBlowOnTheHitBoxHurtsTheTurretByItsAttack) {
  auto* gun = Make<MachineGun>("MachineGun", 0);
  Frames(1);
  const float hp = gun->hp;
  // The hit box is a component on the child named "player", apart from the turret itself. A blow
  // on it has to reach the turret's own hp, which is why both kinds of hit below are checked
  // against one number: 7 and then 10 more make 17.
  auto* box = gun->gameObject().FindChild("player")->GetComponent<MachineGunPlayer>();
  ASSERT_NE(box, nullptr);
  box->BeAttack(7);
  EXPECT_FLOAT_EQ(gun->hp, hp - 7);
  static_cast<IEnemy*>(gun)->BeAttack(10, {0, 0}, 1, 1);
  EXPECT_FLOAT_EQ(gun->hp, hp - 17);
  // Taken while the turret still lives. After the fatal blow and a step its pointer may no longer
  // be used, while the Ref turns false.
  eng::Ref<eng::GameObject> body(&gun->gameObject());
  box->BeAttack(1000);
  Frames(1);
  EXPECT_FALSE(body);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

/// The arena is a level, whose script has the game manager build the hero where it says, armed
/// from the save. The levels come after the enemies, and arming him needs the weapons' sounds,
/// which these tests leave out: this stand-in of the arena's level script puts the game manager's
/// hero there unarmed.
class PlainLevelSpawner final : public eng::Component {
 public:
  static void Describe(eng::Type<PlainLevelSpawner>& type) {
    type.Field("sceneName", &PlainLevelSpawner::sceneName)
        .Field("initPlayerPos", &PlainLevelSpawner::initPlayerPos)
        .Field("backPlayerPos", &PlainLevelSpawner::backPlayerPos);
  }
  std::string sceneName;
  eng::Vec3 initPlayerPos{0, 0, 0}, backPlayerPos{0, 0, 0};

 protected:
  // Without a game manager or a hero path it makes nobody, and the test then stops at its check
  // for a hero. He is put at backPlayerPos.
  void OnStart() override {
    if (GameManager* manager = GameManager::Instance(); manager && !manager->playerPreafab.empty())
      world().Service<eng::Templates>().Instantiate(manager->playerPreafab.path, backPlayerPos, 0);
  }
};

/// The kind of an enemy: the name its class is registered under.
std::string KindOf(IEnemy* enemy) { return dynamic_cast<eng::Component*>(enemy)->type().name; }

// Sorts the arena's enemies into those that stand there from the start and those that a box sends,
// walks the hero through the boxes, and checks that both groups together make the roster with no
// kind in both.
TEST_F(AirTest, TheArenaPlacesWhatCannotBeSentAndItsBoxesSendEveryOtherKindEachWhenTheHeroStandsInIt) {
  // Registered before the scene is loaded, so that its objects can be built with these components.
  eng::Register<eng::Camera>();
  eng::Register<eng::CameraFollow>();
  eng::Register<eng::CircleCollider2D>();
  eng::Register<eng::TrailRenderer>();
  eng::Register<PlainLevelSpawner>();
  eng::Register<eng::Terrain>();
  // Opened before the load, so the last check covers errors from loading as well as from the walk.
  eng::log::Capture log;
  ASSERT_TRUE(world->Service<eng::Scenes>().LoadNow("EnemyArena"));
  Frames(1);
  BasePlayer* hero = world->FindObjectOfType<BasePlayer>();
  ASSERT_NE(hero, nullptr) << "the level script's stand-in put the hero there";
  hero->isDebug = true;  // the kinds fight him while he is moved about

  // The roster beside the walkers: every kind the arena is for.
  const std::set<std::string> roster{"SoldierEnemy", "GodEnemy", "FemalePoliceEnemy", "MercenaryEnemy",
                                     "MercenaryEnemy2", "MercenaryEnemy3", "FrogEnemy", "SnakeEnemy",
                                     "ExplodeEnemy", "SmallForgEnemy", "CactiEnemy", "BatEnemy", "SmallBug",
                                     "BugHiveEnemy", "Bee", "FlyEnemy", "FlyBatEnemy", "FlyBomb", "MachineGun"};
  // Filled after one step and before the hero is moved into a box. Every enemy missing from this
  // set counts as sent later on, so it must not be filled after the first box has fired.
  std::set<IEnemy*> placed;
  std::set<std::string> placedKinds;
  for (IEnemy* e : world->FindObjectsOfType<IEnemy>()) {
    placed.insert(e);
    placedKinds.insert(KindOf(e));
  }
  EXPECT_EQ(placedKinds, (std::set<std::string>{"Bee", "BugHiveEnemy", "MachineGun", "SmallForgEnemy"}))
      << "the four that a box cannot send";
  EXPECT_EQ(placed.size(), placedKinds.size()) << "one of each";
  auto sentNow = [&] {
    std::vector<IEnemy*> out;
    for (IEnemy* e : world->FindObjectsOfType<IEnemy>())
      if (!placed.count(e)) out.push_back(e);
    return out;
  };

  // The boxes from west to east, as he meets them; each sends its kind only once he stands in it.
  std::vector<PosSpawner*> boxes = world->FindObjectsOfType<PosSpawner>();
  // The search promises no order by position, and the walk needs one: enemies west of the current
  // box are killed as passed.
  std::sort(boxes.begin(), boxes.end(), [&](PosSpawner* a, PosSpawner* b) { return X(a) < X(b); });
  std::set<std::string> sentKinds;
  for (PosSpawner* box : boxes) {
    SCOPED_TRACE(box->gameObject().name());
    ASSERT_TRUE(box->pointA && box->pointB);
    // The two corners may be given in either order, so the edges are taken as the smaller and the
    // larger x.
    const float west = std::min(box->pointA->transform().position().x, box->pointB->transform().position().x);
    const float east = std::max(box->pointA->transform().position().x, box->pointB->transform().position().x);
    EXPECT_TRUE(sentNow().empty()) << "no box sends while he is outside it";
    // What he has passed is dead, as on his way: one that followed him would fill the box.
    for (IEnemy* e : world->FindObjectsOfType<IEnemy>())
      if (placed.count(e) && dynamic_cast<eng::Component*>(e)->transform().position().x < west)
        e->BeAttack(1000, {west, 10}, 1, 1);
    hero->transform().SetPosition(eng::Vec2((west + east) / 2, kGroundTop));
    // Drops any speed left from earlier blows, which could carry him out of the box before it
    // sends.
    hero->gameObject().GetComponent<eng::Rigidbody2D>()->SetVelocity({0, 0});
    // Waits the box's delayTime.y and one second of slack.
    ASSERT_GT(FramesUntil([&] { return !sentNow().empty(); }, box->delayTime.y + 1), 0) << "sent within a round";
    std::set<std::string> kinds;
    // sentNow returns a list of its own, so killing the enemies inside the loop does not disturb
    // the walk over it.
    for (IEnemy* e : sentNow()) {
      kinds.insert(KindOf(e));
      const float x = dynamic_cast<eng::Component*>(e)->transform().position().x;
      EXPECT_GE(x, west);
      EXPECT_LE(x, east);
      e->BeAttack(1000, {x, 10}, 1, 1);  // out of the way of the next box
    }
    ASSERT_EQ(kinds.size(), 1u) << "one kind a box";
    EXPECT_TRUE(sentKinds.insert(*kinds.begin()).second) << *kinds.begin() << " from a second box";
    // The next box starts by expecting nobody sent, so this waits up to 3 seconds for death clips
    // to finish.
    EXPECT_GT(FramesUntil([&] { return sentNow().empty(); }, 3), 0) << "a heavy hit ends what it sent";
  }
  std::set<std::string> all = placedKinds;
  all.insert(sentKinds.begin(), sentKinds.end());
  EXPECT_EQ(all, roster) << "every kind is there, sent or placed";
  // The union above proves that no kind is missing, but not that the groups are apart. The sizes
  // do: 4 placed and 15 sent make the 19 of the roster, and a kind in both would make the sum 20.
  EXPECT_EQ(sentKinds.size() + placedKinds.size(), roster.size()) << "and none both";
  EXPECT_EQ(log.errors, "");
}

}  // namespace
}  // namespace game::testing
