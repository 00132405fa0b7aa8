// The hazards with the real hero, from the shipped templates: the one contact rule (entry hit, stay
// hits more than the rate apart, tag in lower case), the blades, knives and sticks on their
// cycles, what a game pause holds, and fire.
#include "hazard_fixture.h"

#include "engine/content/templates.h"
#include "engine/core/scheduler.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "enemies/turret/machine_gun.h"
#include "mechanisms/hazards/blade_movers.h"
#include "mechanisms/hazards/blades.h"
#include "mechanisms/hazards/fire.h"
#include "mechanisms/hazards/spikes.h"
#include "services/game_manager.h"

namespace game::testing {
namespace {

TEST_F(HazardTest, OneContactRuleForTheHazardsThatHurtWhileTheHeroStays) {
  struct Case {
    const char* what;
    const char* hazard;
    eng::Vec2 at;     // on the hero at x 0
    const char* tag;  // the hero's
    double seconds;
    float lost;
  };
  const Case cases[] = {
      {"spikes: at entry, then about 1, 2 and 3 s later", "spike", {0, 0}, "player", 3.5, 200},
      {"a blade cuts at entry only", "blade", {0, 12}, "player", 3.5, 80},
      {"the lower-case rows take 'Player' for the hero", "spike", {0, 0}, "Player", 0.5, 50},
      {"the pet dog is never hurt", "spike", {0, 0}, "pet_dog", 2.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    health->curHp = kHealth;
    heroObject->SetTag(c.tag);
    Seconds(1.5);  // past a blade's gap from the clock's start
    eng::GameObject* hazard = Place(c.hazard, c.at);
    Seconds(c.seconds);
    EXPECT_FLOAT_EQ(Lost(), c.lost);
    world->Destroy(hazard);
    Frames(2);
  }
}

TEST_F(HazardTest, ABladeReenteredWithinItsGapDoesNotCutAndAfterItCutsAgain) {
  Seconds(1.5);
  eng::GameObject* saw = Place("blade", kAway);
  Frames(2);
  MoveTo(saw, {0, 12});
  Frames(2);
  EXPECT_FLOAT_EQ(Lost(), 80);
  MoveTo(saw, kAway);
  Seconds(0.5);
  MoveTo(saw, {0, 12});
  Frames(2);
  EXPECT_FLOAT_EQ(Lost(), 80) << "0.5 s after the last cut";
  MoveTo(saw, kAway);
  Seconds(0.6);
  MoveTo(saw, {0, 12});
  Frames(2);
  EXPECT_FLOAT_EQ(Lost(), 160) << "more than 1 s after it";
}

TEST_F(HazardTest, AKnifeHurtsOnlyWhenEnteredWhileItSwings) {
  eng::GameObject* knife = Place("knife", {kAway.x, 40});
  auto* k = knife->GetComponent<GearKnife>();
  // Held hanging straight down, so its contact area stays on him whichever phase it is in.
  Frames(2);
  knife->GetComponent<eng::Animator>()->SetEnabled(false);
  knife->transform().SetRotation(0);
  ASSERT_TRUE(FramesUntil("Stop", [&] { return k->isHide; }, 200));
  MoveTo(knife, {0, 40});
  ASSERT_TRUE(FramesUntil("Stop", [&] { return k->isShow; }, 200));
  Seconds(0.5);
  EXPECT_FLOAT_EQ(Lost(), 0) << "entered at rest, and staying while the swing begins";
  MoveTo(knife, {kAway.x, 40});
  Frames(2);
  ASSERT_TRUE(k->isShow);
  MoveTo(knife, {0, 40});
  Frames(2);
  EXPECT_FLOAT_EQ(Lost(), 70);
}

TEST_F(HazardTest, TheShuttlingBladeIgnoresTheHeroAndBreaksATurretWhateverItsHealth) {
  eng::Ref<eng::GameObject> turret(world->Service<eng::Templates>().Instantiate("MachineGun", eng::Vec3(100, 0, 0), 0));
  ASSERT_TRUE(turret);
  // The mover's own contact, on a blade that shuttles on the spot and cuts nobody itself.
  eng::GameObject* blade = world->CreateObject("shuttle blade");
  blade->transform().SetPosition(eng::Vec3(0, 8, 0));
  blade->AddComponent<eng::Rigidbody2D>()->SetIsKinematic(true);
  blade->AddComponent<eng::BoxCollider2D>()->isTrigger = true;
  auto* shuttle = blade->AddComponent<GearMoveCut>();
  shuttle->pointA.Reset(blade);
  shuttle->pointB.Reset(blade);
  shuttle->aBTime = 1;
  Frames(5);
  EXPECT_FLOAT_EQ(Lost(), 0) << "the hero stands in it";
  MoveTo(blade, {91, 8});  // over the turret's hit box
  Frames(3);
  EXPECT_FALSE(turret) << "the turret is broken";
  EXPECT_FLOAT_EQ(Lost(), 0);
}

TEST_F(HazardTest, AStickRowRunsItsCycleAndWithoutTopSticksMovesOnce) {
  eng::GameObject* row = Place("stickRow", kAway);
  eng::GameObject* stick = world->Find("stickRow(Clone)/stick 2");
  ASSERT_NE(stick, nullptr);
  auto scale = [&] { return stick->transform().localScale().y; };
  // Out 0.3 s, held 1 s, in 0.6 s, held 1.5 s.
  Seconds(0.35);
  EXPECT_FLOAT_EQ(scale(), GearStick::kOutScale);
  Seconds(0.9);
  EXPECT_FLOAT_EQ(scale(), GearStick::kOutScale);
  Seconds(0.7);
  EXPECT_FLOAT_EQ(scale(), GearStick::kInScale);
  Seconds(1.4);
  EXPECT_FLOAT_EQ(scale(), GearStick::kInScale);
  Seconds(0.4);
  EXPECT_FLOAT_EQ(scale(), GearStick::kOutScale) << "the next cycle";
  world->Destroy(row);

  // The last top stick carries the cycle on; with none the row goes out once and stays.
  eng::GameObject* lone = Place("stickRow", kAway);
  auto* sticks = lone->GetComponent<GearStick>();
  sticks->bottomSticks = sticks->topSticks;
  sticks->topSticks.clear();
  Seconds(6);
  for (auto& s : sticks->bottomSticks) EXPECT_FLOAT_EQ(s->transform().localScale().y, GearStick::kOutScale);
}

TEST_F(HazardTest, AGamePauseHoldsTheTweenChainsButNotTheContactTimers) {
  eng::GameObject* upDown = Place("bladeUpDown", kAway);
  eng::GameObject* blade = world->Find("bladeUpDown(Clone)/blade");
  ASSERT_NE(blade, nullptr);
  Seconds(0.6);  // half way up
  eng::GameObject* spike = Place("spike", {0, 0});
  Frames(2);
  ASSERT_FLOAT_EQ(Lost(), 50);
  manager->PauseGame();
  const float y = blade->transform().position().y;
  Seconds(2.05);
  EXPECT_FLOAT_EQ(blade->transform().position().y, y) << "the mover stands still";
  EXPECT_FLOAT_EQ(Lost(), 150) << "the spikes go on hitting him every second";
  manager->ResumeGame();
  Seconds(0.3);
  EXPECT_GT(blade->transform().position().y, y);
  world->Destroy(upDown);
  world->Destroy(spike);
}

TEST_F(HazardTest, SpikesShowEveryTwoSecondsByTheirClipAndGoOnDuringAPause) {
  Place("spike", kAway);
  auto* teeth = world->Find("spike(Clone)/teeth")->GetComponent<eng::SpriteRenderer>();
  struct Look {
    double at;  // seconds since the spikes were placed
    bool shown;
  };
  // Shown at each start of the 2 s rhythm, hidden by the clip's end (AnimOverCall) 1.2 s later.
  const Look looks[] = {{0.1, true}, {1.1, true}, {1.3, false}, {2.1, true}, {3.3, false}, {4.1, true}};
  double now = 0;
  for (const Look& l : looks) {
    if (l.at > 2) manager->PauseGame();  // the show routine runs on through a game pause
    Seconds(l.at - now);
    now = l.at;
    EXPECT_EQ(teeth->enabled(), l.shown) << "at " << l.at << " s";
  }
}

TEST_F(HazardTest, ATorchsLightSwellsToItsIntensityAndAShowRelightsItsFlame) {
  eng::GameObject* torch = Place("torch", kAway);
  auto* lamp = torch->GetComponent<FlameEffect>();
  ASSERT_TRUE(lamp->light);
  Seconds(0.2);
  EXPECT_NEAR(lamp->light->intensity, 1.0f, 0.1f) << "5 a second from 0";
  Seconds(0.3);
  EXPECT_FLOAT_EQ(lamp->light->intensity, 1.6f);
  lamp->light->intensity = 3;
  Frames(1);
  EXPECT_FLOAT_EQ(lamp->light->intensity, 1.6f) << "one above it drops to it";
  lamp->Show();
  EXPECT_FALSE(lamp->obj->activeSelf());
  Seconds(0.45);
  EXPECT_FALSE(lamp->obj->activeSelf());
  Seconds(0.1);
  EXPECT_TRUE(lamp->obj->activeSelf());
}

TEST_F(HazardTest, TheBigStoneBallBreaksSpikesForGood) {
  eng::Ref<eng::GameObject> spike(Place("spike", kAway));
  eng::GameObject* ball = world->CreateObject("大石球");
  ball->transform().SetPosition(eng::Vec3(kAway.x, 60, 0));
  ball->AddComponent<eng::Rigidbody2D>()->SetIsKinematic(true);
  ball->AddComponent<eng::CircleCollider2D>()->radius = 8;
  Frames(2);
  EXPECT_TRUE(spike);
  MoveTo(ball, {kAway.x, 6});
  Frames(2);
  EXPECT_FALSE(spike);
}

TEST_F(HazardTest, AFlameHurtsOnlyWhileItBurnsAndTheSlowingOneHoldsTheHeroWhileHeStays) {
  eng::GameObject* jet = Place("flameJet", kAway);
  auto* fire = world->Find("flameJet(Clone)/flame")->GetComponent<FlashLightFire>();
  ASSERT_TRUE(FramesUntil("Stop", [&] { return fire->isHide; }, 200));
  MoveTo(jet, {0, 0});
  Seconds(1.5);
  EXPECT_FLOAT_EQ(Lost(), 0) << "out, its contact area is off";
  ASSERT_TRUE(FramesUntil("Stop", [&] { return fire->isShow; }, 200));
  Frames(2);
  EXPECT_FLOAT_EQ(Lost(), 70) << "lit over him: one burn";
  EXPECT_FLOAT_EQ(health->slowVelocity, 0.3f);
  Seconds(1);
  EXPECT_FLOAT_EQ(Lost(), 70) << "staying burns no more";
  EXPECT_FLOAT_EQ(health->slowVelocity, 1) << "half a second of slowing";

  fire->isBeSlow = true;
  Seconds(0.2);
  EXPECT_FLOAT_EQ(health->slowVelocity, 0.3f) << "held while he stays";
  MoveTo(jet, kAway);
  Frames(3);
  EXPECT_FLOAT_EQ(health->slowVelocity, 1) << "and let go when he leaves";
}

TEST_F(HazardTest, TheSpoutsFlameParticlesCostFourEachAndOnlyInItsBursts) {
  Place("spout", {40, 14});  // blowing left at him: a burst of 2 s every 3 s
  Seconds(1.8);
  const float inBurst = Lost();
  EXPECT_GT(inBurst, 0);
  EXPECT_EQ(static_cast<int>(inBurst) % 4, 0) << inBurst;
  Seconds(1);  // the burst stopped at 2 s; the last particles run out
  const float between = Lost();
  Seconds(0.1);
  EXPECT_FLOAT_EQ(Lost(), between) << "nothing flies between bursts";
  Seconds(1.5);
  EXPECT_GT(Lost(), between) << "the next burst at 3 s";
}

TEST_F(HazardTest, TheBurningRingSetsTheDogAlightOnceByStanding) {
  eng::GameObject* dog = world->CreateObject("dog");
  dog->SetTag("pet_dog");
  dog->SetLayer(eng::Layers::Index("money"));
  dog->transform().SetPosition(eng::Vec3(kAway.x, 20, 0));
  dog->AddComponent<eng::Rigidbody2D>()->SetIsKinematic(true);
  dog->AddComponent<eng::BoxCollider2D>()->size = {16, 12};
  Place("burnRing", {kAway.x, 20});
  Seconds(1);
  int fires = 0;
  for (int i = 0; i < dog->transform().childCount(); ++i)
    if (dog->transform().GetChild(i)->gameObject().name().starts_with("dogFire")) ++fires;
  EXPECT_EQ(fires, 1);
  EXPECT_FLOAT_EQ(Lost(), 0);
}

}  // namespace
}  // namespace game::testing
