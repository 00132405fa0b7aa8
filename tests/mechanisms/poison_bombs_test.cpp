// Poison, ice, stomp smoke and dropped bombs from the shipped templates with the real hero.
#include "hazard_fixture.h"

#include "engine/content/pool.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "mechanisms/hazards/drop_bombs.h"
#include "mechanisms/hazards/poison_ice.h"
#include "mechanisms/switches/fan_water_switches.h"

#include <algorithm>

namespace game::testing {
namespace {

// Moves hazards onto and off the real hero and reads the damage from his health, or the state the
// hazard leaves behind. The hazards are parked at kAway and brought to him, which makes the number
// of entries, stays and exits exact. The particle and animation callbacks are called by hand where
// a test needs them at a known moment. The bomb tests build on the same fixture and record when
// each bomb first appears.
class PoisonBombTest : public HazardTest {
 protected:
  eng::GameObject* Make(const char* path, eng::Vec2 at) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(path, eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
};

TEST_F(PoisonBombTest, APoolHitsOnEntryOnLeavingAndAtItsRateBetween) {
  Seconds(1.5);  // the clock past the pool's rate, so the first stay step hits at once
  eng::GameObject* pool = Place("poisonPool", kAway);
  Frames(2);
  MoveTo(pool, {0, 4});
  Frames(3);
  MoveTo(pool, kAway);
  Frames(2);
  // Each hit costs 20, so three hits make 60. The second crossing adds entry and leaving, 40 more,
  // for 100.
  EXPECT_FLOAT_EQ(Lost(), 60) << "entry, the first stay step (its timer is not set at entry), leaving";
  MoveTo(pool, {0, 4});
  Frames(3);
  MoveTo(pool, kAway);
  Frames(2);
  EXPECT_FLOAT_EQ(Lost(), 100) << "crossed again within 1 s of the last stay hit: entry and leaving only";

  // Health goes back to full so that the loss below counts from zero again.
  health->curHp = kHealth;
  pool->GetComponent<GearPoisonWater>()->hurtRateTime = 0;
  MoveTo(pool, {0, 4});
  Frames(10);
  EXPECT_TRUE(pool->GetComponent<GearPoisonWater>()->inTrigger);
  // Ten frames at rate 0 give about ten hits of 20. Asking for nine, or 180, leaves room for one
  // step without contact.
  EXPECT_GE(Lost(), 20 * 9) << "rate 0: a hit every physics step";
}

TEST_F(PoisonBombTest, IceSpeedsTheHeroAndStepsOffToExactlyOne) {
  // An odd starting value shows that leaving sets the factor to 1 and does not put back what it
  // was before.
  health->slowVelocity = 0.5f;  // whatever held before
  eng::GameObject* ice = Place("iceFloor", {0, 0});
  Frames(3);
  EXPECT_FLOAT_EQ(health->slowVelocity, 1.5f);
  MoveTo(ice, kAway);
  Frames(3);
  EXPECT_FLOAT_EQ(health->slowVelocity, 1);
}

TEST_F(PoisonBombTest, StompSmokeHurtsOnceHoweverOftenItTouches) {
  eng::GameObject* smoke = world->Service<eng::Pool>().Spawn("mechanisms/hazards/stompSmoke", eng::Vec3(kAway, 0));
  ASSERT_NE(smoke, nullptr);
  // With the animator running, the clip could move or end the smoke by itself during the touches.
  // Its end is called by hand further down.
  smoke->GetComponent<eng::Animator>()->SetEnabled(false);  // held where it is
  for (int touch = 0; touch < 2; ++touch) {
    MoveTo(smoke, {0, 0});
    Frames(3);
    MoveTo(smoke, kAway);
    Frames(2);
  }
  EXPECT_FLOAT_EQ(Lost(), 10);
  smoke->GetComponent<StampSmoke>()->AnimCallOver();
  Frames(1);
  EXPECT_FALSE(smoke->activeSelf()) << "back in the pool";
}

TEST_F(PoisonBombTest, TheSplashAndTheCeilingGroundTestTheWholeName) {
  eng::GameObject* drops = Place("poisonDrops", kAway);
  auto* splash = drops->GetComponentInChildren<HitFloorWater>();
  // Carries the drops' name with a numbered suffix, which separates a test of the whole name from
  // a test of its beginning.
  eng::GameObject* suffixed = world->CreateObject("毒液滴 (1)");
  splash->OnParticleCollision(*suffixed);
  EXPECT_FALSE(splash->ps->isPlaying()) << "a name with a suffix does not splash";
  eng::GameObject& dropsSystem = drops->transform().GetChild(0)->gameObject();
  splash->OnParticleCollision(dropsSystem);
  EXPECT_TRUE(splash->ps->isPlaying());

  // The hero's own rule tests only the beginning of the name: the suffixed system still hurts.
  health->OnParticleCollision(*suffixed);
  EXPECT_FLOAT_EQ(Lost(), 10);

  eng::GameObject* ceiling = Place("ceilingPoison", kAway);
  auto* ground = ceiling->GetComponentInChildren<Ground>();
  eng::GameObject& spray = ceiling->transform().GetChild(0)->gameObject();
  ground->OnParticleCollision(*suffixed);
  EXPECT_EQ(suffixed->transform().parent(), nullptr);
  ground->OnParticleCollision(spray);
  // The ceiling's ground takes the system that hit it as its child, so the parent shows whether
  // the name was accepted.
  EXPECT_EQ(spray.transform().parent(), &ground->transform());
}

TEST_F(PoisonBombTest, TheFrozenPoolSwitchFreezesInTheFrameItsControlOpens) {
  SetPc(false);
  auto* pool = Make("mechanisms/switches/frozenPool", kAway)->GetComponent<GearPoisonFroenWater>();
  auto* sw = Make("mechanisms/switches/frozenPoolSwitch", {0, 0})->GetComponent<GearFroenWaterOnOff>();
  sw->poisonWater.Reset(pool);
  Frames(2);
  ASSERT_TRUE(pool->froenWater->activeSelf());
  ASSERT_FALSE(pool->froenFloor->activeSelf());
  sw->openBar->StartOpen();
  ASSERT_TRUE(FramesUntil("", [&] { return sw->openBar->isOpened; }, 240));
  // One more frame lets the switch see that its control has opened. The freeze, the pause and the
  // resume must all fit into it.
  Frames(1, "");
  EXPECT_TRUE(sw->isOpened);
  EXPECT_FALSE(pool->froenWater->activeSelf());
  EXPECT_TRUE(pool->froenFloor->activeSelf());
  EXPECT_FALSE(manager->paused) << "paused and resumed in that one frame";
}

// Adds a record of bombs by first sighting. Watch has to run after each frame, since the times are
// only as fine as the gap between two calls, and seen and times grow together so that an index
// means the same bomb in both.
class BombTest : public PoisonBombTest {
 protected:
  /// Every bomb seen so far, and the game time each first showed.
  void Watch() {
    for (DropBomb* b : world->FindObjectsOfType<DropBomb>()) {
      // By handle: a new bomb may take the place in memory of one that has burst.
      const bool known = std::any_of(seen.begin(), seen.end(), [&](const eng::Ref<eng::GameObject>& r) { return r.get() == &b->gameObject(); });
      if (known) continue;
      // The handle is kept after the bomb has burst, so the list is a history and not a count of
      // live bombs.
      seen.emplace_back(&b->gameObject());
      times.push_back(world->time().time);
    }
  }
  void WatchSeconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) {
      Frames(1);
      Watch();
    }
  }
  eng::GameObject* Carrier(eng::Vec2 at) {
    eng::GameObject* c = world->CreateObject("dropBomb");
    c->AddComponent<eng::Rigidbody2D>()->bodyType = eng::BodyType::Kinematic;
    auto* box = c->AddComponent<eng::BoxCollider2D>();
    box->size = {10, 10};
    box->isTrigger = true;
    MoveTo(c, at);
    return c;
  }
  std::vector<eng::Ref<eng::GameObject>> seen;
  std::vector<double> times;
};

TEST_F(BombTest, ARunDropsAtEntryAndThenEveryThreeToEightSecondsAndAReentryRunsBeside) {
  const eng::Vec2 door{kAway.x, 200};
  Place("bombDropper", door);
  eng::GameObject* carrier = Carrier({kAway.x - 100, 200});
  Frames(2);
  // Taken before the carrier moves, so the first delay includes the frame or so that physics needs
  // to report the entry.
  const double entered = world->time().time;
  MoveTo(carrier, door);
  // Slightly over the longest wait of 8 s, so a second bomb is certain to be due. The 0.02 in the
  // bounds covers one frame, about 0.017 s.
  WatchSeconds(8.2);
  ASSERT_GE(times.size(), 2u);
  EXPECT_LT(times[0] - entered, 0.1) << "the first at once";
  EXPECT_GE(times[1] - times[0], 3 - 0.02);
  EXPECT_LE(times[1] - times[0], 8 + 0.02);

  // Out and in again while the run waits: a new run drops at once, and the old one goes on too.
  const size_t before = times.size();
  MoveTo(carrier, {kAway.x - 100, 200});
  Frames(2);
  MoveTo(carrier, door);
  WatchSeconds(0.2);
  EXPECT_EQ(times.size(), before + 1);
  WatchSeconds(16);
  // Even if both runs wait the full 8 s each time, the new one drops at once and again near 8 s,
  // and the old one drops twice within 16 s, which already makes four.
  EXPECT_GE(times.size() - before, 4u) << "two runs, each every 3 to 8 s";
}

TEST_F(BombTest, ABombHitsOncePerHeroColliderInItsBlastAndNeverTheDog) {
  struct Case {
    const char* what;
    const char* extraTag;
    float lost;
  } const cases[] = {{"one collider", nullptr, 30}, {"a second collider tagged player", "player", 60},
                     {"a dog's collider beside him", "pet_dog", 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture is shared by the three cases, so each starts from full health.
    health->curHp = kHealth;
    eng::GameObject* extra = nullptr;
    if (c.extraTag) {
      extra = world->CreateObject("extra", heroObject.get());
      extra->SetTag(c.extraTag);
      // The extra collider sits on the hero's layer in each case, so the tag alone decides: player
      // doubles the loss to 60, pet_dog leaves it at 30.
      extra->SetLayer(eng::Layers::Index("player"));
      MoveTo(extra, {0, 24});  // within the blast, as his head is
      extra->AddComponent<eng::Rigidbody2D>()->bodyType = eng::BodyType::Kinematic;
      auto* box = extra->AddComponent<eng::BoxCollider2D>();
      box->size = {6, 6};
      box->isTrigger = true;
    }
    eng::GameObject* bomb = Make("mechanisms/hazards/dropBomb", {10, 60});
    auto* b = bomb->GetComponent<DropBomb>();
    b->aliveTime = 0;
    const eng::Ref<eng::GameObject> ref(bomb);
    Frames(1);
    EXPECT_FALSE(b->exploded()) << "fuse 0: not in the frame it starts (the test is strict)";
    Frames(1);
    EXPECT_FLOAT_EQ(Lost(), c.lost);
    Frames(1);
    EXPECT_FALSE(ref) << "made from its template, the pool destroys it";
    // Nothing idle in the pool shows that the bomb was destroyed and not stored for reuse.
    EXPECT_EQ(world->Service<eng::Pool>().Idle("mechanisms/hazards/dropBomb"), 0);
    if (extra) world->Destroy(extra);
    Frames(2);
  }
}

}  // namespace
}  // namespace game::testing
