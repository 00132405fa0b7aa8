// The dropped and flying coins from their real templates: pick-up by reach (with its chime) and
// by touch (without), the blinking end, a pick-up during the blink, the 5 gold and the one
// UIGoldEvent of each arrival, the drop sound's return, and the sweep at a scene change.
#include "enemies/coins/coin_drop.h"
#include "enemies/coins/coin_fly.h"
#include "enemies/coins/coin_sound.h"
#include "enemies/enemy_rewards.h"
#include "enemies_fixture.h"
#include "engine/physics/collider2d.h"
#include "services/event_service.h"
#include "services/pooled_sound.h"
#include "services/scene_change_sweep.h"
#include "services/sound_manager.h"

#include <algorithm>
#include <cmath>

namespace game::testing {
namespace {

/// Counts the HUD's gold notices.
class GoldProbe final : public eng::Component {
 public:
  static void Describe(eng::Type<GoldProbe>&) {}
  void Heard() { ++heard; }
  int heard = 0;

 protected:
  // Subscribes on being enabled, so a test has only to add the probe to a live object before the
  // first coin pays.
  void OnEnable() override { EventService::Instance().GetEvent<UIGoldEvent>().Subscribe(this, &GoldProbe::Heard); }
};

// Sets up a world where each payment shows as a difference: gold starts at 100, and the probe
// counts the notices. Drop gives a lying coin and Flying one already on its way, while the small
// readers below them report gold, sounds and pool state. FindObjectsOfType leaves out bodies
// resting in the pool, so the counts fall when something goes back.
class CoinTest : public EnemiesTest {
 protected:
  static constexpr eng::Vec2 kGoldAt{300, 120};  ///< Where the HUD's gold text stands.

  void SetUp() override {
    // Comes first because it prepares the world that the rest of the set-up uses.
    EnemiesTest::SetUp();
    eng::Register<eng::CircleCollider2D>();
    eng::Register<GoldProbe>();
    // The game's own coin before the enemy tests' stand-in; the test hero from the fixture.
    eng::Resources::SetRoots({fs::path(HOUNDFALL_TEST_DATA) / "sounds", fs::path(HOUNDFALL_SOURCE_DIR) / "content",
                              fs::path(HOUNDFALL_TEST_DATA) / "fixture", fs::path(HOUNDFALL_BUILT_CONTENT)});
    probe = world->CreateObject("gold probe")->AddComponent<GoldProbe>();
    // Creates the player record before setting its gold; Gold() reads it without checking that it
    // is there.
    save().player.emplace().Gold.Set(100);
  }

  /// A stand-in HUD: the root "MainUI" with its gold text at kGoldAt.
  eng::GameObject* Hud() {
    eng::GameObject* hud = world->CreateObject("MainUI");
    eng::GameObject* money = world->CreateObject("money", hud);
    eng::GameObject* gold = world->CreateObject("gold", money);
    gold->transform().SetPosition(kGoldAt);
    return gold;
  }
  /// One coin thrown out at `at` the way a dying enemy throws it.
  CoinDrop* Drop(eng::Vec2 at) {
    // DropCoins returns only a number, so the new coin is found as the one that was not there
    // before. A reused pool body counts as new too, being hidden when this list is taken.
    const auto before = world->FindObjectsOfType<CoinDrop>();
    EXPECT_EQ(DropCoins(*world, at, 1), 1);
    for (CoinDrop* c : world->FindObjectsOfType<CoinDrop>())
      if (std::find(before.begin(), before.end(), c) == before.end()) return c;
    // Callers that need the coin check for null themselves, since a helper that returns a value
    // cannot end the test.
    ADD_FAILURE() << "no coin was dropped";
    return nullptr;
  }
  CoinFly* Flying(eng::Vec2 at) {
    eng::GameObject* o = pool().Spawn("coinFly", eng::Vec3(at, 0));
    EXPECT_NE(o, nullptr);
    return o ? o->GetComponent<CoinFly>() : nullptr;
  }
  int Gold() { return save().player->Gold.Get(); }
  size_t FlyingCoins() { return world->FindObjectsOfType<CoinFly>().size(); }
  size_t Chimes() { return world->FindObjectsOfType<RecyleSoundObject>().size(); }
  float Alpha(CoinDrop* c) { return c->gameObject().GetComponentInChildren<eng::SpriteRenderer>(true)->color.a; }
  // Asks the pool, not the position: false means that the coin has been given back.
  bool Lying(CoinDrop* c) { return pool().IsSpawned(&c->gameObject()); }

  GoldProbe* probe = nullptr;
};

TEST_F(CoinTest, ACoinDroppedOntoTheHeroIsPickedInItsFirstFrameWithTheChimeAndFliesToTheGoldText) {
  Hud();
  Hero(0)->isDebug = true;
  Frames(3);
  CoinDrop* coin = Drop({0, 8});
  ASSERT_NE(coin, nullptr);
  Frames(1);
  EXPECT_FALSE(Lying(coin)) << "handed over and back in the pool";
  EXPECT_EQ(FlyingCoins(), 1u);
  ASSERT_EQ(Chimes(), 1u);
  auto* chime = world->FindObjectOfType<RecyleSoundObject>();
  EXPECT_EQ(chime->asSound->clipName(), CoinDrop::kPickSound);
  EXPECT_TRUE(chime->asSound->isPlaying());
  Seconds(0.5);
  EXPECT_EQ(Chimes(), 0u) << "the chime goes back when it falls silent";

  // FramesUntil gives a positive count when the condition came true within the seconds allowed.
  EXPECT_GT(FramesUntil([&] { return FlyingCoins() == 0; }, 3), 0);
  EXPECT_EQ(Gold(), 105);
  EXPECT_EQ(probe->heard, 1);
}

TEST_F(CoinTest, ACoinTouchingTheHerosBodyOutOfReachOfThePlayerLayerIsPickedByTheTouchWithoutTheChime) {
  Hud();
  BasePlayer* hero = Hero(0);
  hero->isDebug = true;
  Frames(3);
  // A hero's body that the reach test cannot see: tagged "player", off the layer "player".
  hero->gameObject().SetLayer(eng::Layers::Index("effect"));
  CoinDrop* coin = Drop({0, 60});
  ASSERT_NE(coin, nullptr);
  // Replaces the throw that DropCoins gave it with a straight fall onto the hero.
  coin->gameObject().GetComponent<eng::Rigidbody2D>()->SetVelocity({0, -60});
  ASSERT_GT(FramesUntil([&] { return !Lying(coin); }, 2), 0);
  EXPECT_EQ(FlyingCoins(), 1u);
  EXPECT_EQ(Chimes(), 0u) << "the touch plays no pick-up sound";
  EXPECT_GT(FramesUntil([&] { return FlyingCoins() == 0; }, 3), 0);
  EXPECT_EQ(Gold(), 105);
}

TEST_F(CoinTest, ACoinLeftLyingBlinksThreeTimesAfterItsLifetimeAndGoesBackToThePool) {
  CoinDrop* coin = Drop({0, 8});
  const float life = coin->liveTime;
  Seconds(life - 0.1);
  EXPECT_FALSE(coin->fading());
  EXPECT_FLOAT_EQ(Alpha(coin), 1);
  // Now 0.1 s past the lifetime: the blink has begun, but the coin is not yet given back.
  Seconds(0.2);
  EXPECT_TRUE(coin->fading());
  EXPECT_TRUE(Lying(coin));
  Seconds(0.5);
  EXPECT_LT(Alpha(coin), 1) << "half way down the first blink";
  EXPECT_GT(Alpha(coin), CoinDrop::kFadeAlpha);
  // The waits add up to 2.9 s past the lifetime here and 3.1 s after the next one, on either side
  // of the blinks' end at 3 s.
  Seconds(2.3);
  EXPECT_TRUE(Lying(coin)) << "three blinks of a second each";
  Seconds(0.2);
  EXPECT_FALSE(Lying(coin));
  EXPECT_EQ(Gold(), 100);
  EXPECT_EQ(probe->heard, 0);
}

TEST_F(CoinTest, ACoinPickedDuringItsBlinkStillPaysItsFiveGoldAndTheBlinksEndNoLongerReturnsIt) {
  Hud();
  // Far enough away that he does not pick the coin before it blinks.
  BasePlayer* hero = Hero(-400);
  hero->isDebug = true;
  CoinDrop* coin = Drop({0, 8});
  ASSERT_GT(FramesUntil([&] { return coin->fading(); }, coin->liveTime + 1), 0);
  // Half of the three seconds of blinking, so about 1.5 s of it is left when he arrives.
  Seconds(1.5);
  hero->transform().SetPosition(coin->transform().position());
  ASSERT_GT(FramesUntil([&] { return !Lying(coin); }, 0.2), 0);
  ASSERT_GT(FramesUntil([&] { return FlyingCoins() == 0; }, 3), 0);
  EXPECT_EQ(Gold(), 105);
  EXPECT_EQ(probe->heard, 1);

  // Its second life, from the same pooled body: opaque, unpicked, a whole lifetime again.
  hero->transform().SetPosition(eng::Vec2(-400, 0));
  // Longer than the blinking had left, so a leftover of it would have run out by now.
  Seconds(3);
  CoinDrop* again = Drop({0, 8});
  // The same body comes back, so anything not reset from its first life would show in the checks
  // below.
  EXPECT_EQ(again, coin);
  EXPECT_FLOAT_EQ(Alpha(again), 1);
  EXPECT_FALSE(again->picked());
  EXPECT_FALSE(again->fading());
  Seconds(again->liveTime - 0.5);
  EXPECT_FALSE(again->fading());
  EXPECT_TRUE(Lying(again));
}

TEST_F(CoinTest, EachArrivingCoinAddsFiveGoldAndOneNoticeStepping7UnitsAFrameWhateverTheTimeScale) {
  struct Case {
    float distance;
    float timeScale;
  };
  // Time scale 0 is the strict case: a coin moved by scaled time would never arrive. The distances
  // cover standing on the target, just inside reach and two longer flights.
  const Case cases[] = {{0, 1}, {9, 1}, {50, 1}, {300, 1}, {300, 0}, {300, 0.25f}};
  Hud();
  int gold = Gold(), heard = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.distance << " units at time scale " << c.timeScale);
    world->SetTimeScale(c.timeScale);
    Flying({kGoldAt.x - c.distance, kGoldAt.y});
    // Within 10 it pays at once; beyond, after the steps of 7 that bring it within 10.
    const int steps = c.distance <= CoinFly::kArriveDistance
                          ? 1
                          : 1 + static_cast<int>(std::ceil((c.distance - CoinFly::kArriveDistance) / CoinFly::kStepPerFrame));
    // For 300 units, (300 - 10) / 7 is 41.4, so 42 steps and one more frame make 43; for 50 units
    // it is 6 + 1 = 7.
    const int frames = FramesUntil([&] { return Gold() != gold; }, 10);
    EXPECT_EQ(frames, steps);
    EXPECT_EQ(Gold(), gold + kCoinGold);
    EXPECT_EQ(probe->heard, ++heard);
    gold = Gold();
    Frames(1);
    EXPECT_EQ(FlyingCoins(), 0u) << "destroyed, not pooled";
    // Together with no coin left in the world, an empty pool shows that the body was destroyed.
    EXPECT_EQ(pool().Idle("coinFly"), 0);
  }
  world->SetTimeScale(1);
  // Several at once, each paying once.
  for (int i = 0; i < 4; ++i) Flying({kGoldAt.x - 40.0f * static_cast<float>(i), kGoldAt.y - 100});
  // The four start about 100, 108, 128 and 156 units away, so by the same sum they arrive in
  // different frames, and each must give its own notice.
  EXPECT_GT(FramesUntil([&] { return FlyingCoins() == 0; }, 3), 0);
  EXPECT_EQ(Gold(), gold + 4 * kCoinGold);
  EXPECT_EQ(probe->heard, heard + 4);
}

TEST_F(CoinTest, WithoutAHudAFlyingCoinPaysInItsFirstFrame) {
  // Far from everything, so payment in the first frame cannot come from a flight that was already
  // near its end.
  ASSERT_NE(Flying({-1000, 0}), nullptr);
  Frames(1);
  EXPECT_EQ(Gold(), 105);
  EXPECT_EQ(probe->heard, 1);
  Frames(1);
  EXPECT_EQ(FlyingCoins(), 0u);
}

TEST_F(CoinTest, TheDropSoundPlaysUnderTheSoundSwitchAndGoesBackAfterItsClipEitherWay) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    SoundManager::Instance()->isSoundOn = soundOn;
    Drop({0, 8});
    auto sounds = world->FindObjectsOfType<CoinSound>();
    // In the second round this also shows that the first round's sound went back.
    ASSERT_EQ(sounds.size(), 1u);
    CoinSound* drop = sounds.front();
    EXPECT_EQ(drop->source->clipName(), CoinDrop::kDropSound);
    // With sound off nothing plays, yet the body must stay out for the clip's length, so its
    // return cannot hang on the source falling silent.
    EXPECT_EQ(drop->source->isPlaying(), soundOn);
    const double length = drop->source->clipLength();
    // Keeps the wait of length - 0.05 well above zero.
    ASSERT_GT(length, 0.1);
    Seconds(length - 0.05);
    EXPECT_TRUE(pool().IsSpawned(&drop->gameObject()));
    Seconds(0.1);
    EXPECT_FALSE(pool().IsSpawned(&drop->gameObject()));
  }
}

TEST_F(CoinTest, TheSceneChangeSweepDestroysEnemiesAndLyingCoinsButNotTheHeroNorThePooledOnes) {
  Hero(-400)->isDebug = true;
  for (float x : {100.0f, 200.0f}) Spawn("PlainEnemy", x);
  for (float x : {0.0f, 20.0f, 40.0f}) Drop({x, 8});
  CoinDrop* gone = Drop({60, 8});
  gone->AddCoin();  // one back in the pool: hidden, not swept
  Frames(1);
  // Two enemies and three lying coins make five; the hero and the pooled coin are not counted.
  EXPECT_EQ(SweepForSceneChange(*world), 5);
  Frames(1);
  EXPECT_TRUE(world->FindObjectsOfType<BaseEnemy>().empty());
  EXPECT_TRUE(world->FindObjectsOfType<CoinDrop>().empty());
  EXPECT_NE(world->FindObjectOfType<BasePlayer>(), nullptr);
  // The coin given back earlier is still idle, so the sweep left the pool's own stock alone.
  EXPECT_EQ(pool().Idle("dropCoin"), 1);
}

}  // namespace
}  // namespace game::testing
