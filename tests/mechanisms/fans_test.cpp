// Wind and fans from the shipped templates with the real hero: the boss room's fan (its push, its
// turn every 6 s over 1 s, its stop), the blades that hurt through their fan, and the fan switch.
#include "hazard_fixture.h"

#include "engine/render/particle_system.h"
#include "mechanisms/hazards/fans.h"
#include "mechanisms/switches/fan_water_switches.h"

namespace game::testing {
namespace {

class FanTest : public HazardTest {
 protected:
  eng::GameObject* Make(const char* path, eng::Vec2 at) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(path, eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  /// How far the idle hero drifts along x in `frames`.
  float Drift(int frames) {
    const float from = X();
    Frames(frames);
    return X() - from;
  }
  /// Frames until the world's clock reaches `t`.
  void Until(double t) { FramesUntil("Stop", [&] { return world->time().time >= t - 1e-6; }, 2000); }
};

TEST_F(FanTest, TheBossFanStartedRightBlowsTowardMinusXAndTurnsOverEverySixSeconds) {
  eng::GameObject* o = Make("mechanisms/hazards/bossFan", {-100, 0});  // the hero in its rectangle
  auto* fan = o->GetComponent<GearBossFan>();
  fan->startRight = true;
  Frames(1);
  const double start = world->time().time;
  EXPECT_FLOAT_EQ(fan->addVelocity, -2000);
  EXPECT_FLOAT_EQ(fan->rotationSpeed, -1);
  EXPECT_LT(fan->ps->velocityOverLifetime.x, -199) << "its wind flies toward -x";
  EXPECT_LT(Drift(30), -2) << "pushed toward -x";

  Until(start + 6.5);  // half-way through the first turn
  EXPECT_LT(std::fabs(fan->addVelocity), 1500) << "under way (the library's default ease)";
  EXPECT_FALSE(fan->ps->isPlaying()) << "the wind is off while it turns";
  Until(start + 7.1);
  EXPECT_FLOAT_EQ(fan->addVelocity, 2000);
  EXPECT_FLOAT_EQ(fan->rotationSpeed, 1);
  EXPECT_TRUE(fan->ps->isPlaying());
  EXPECT_GT(fan->ps->velocityOverLifetime.x, 199);
  MoveTo(heroObject.get(), {0, 0});  // back into the rectangle, which blew him out of it
  EXPECT_GT(Drift(30), 2) << "now toward +x";

  Until(start + 12.5);  // the next turn began 6 s after the first began
  EXPECT_LT(fan->addVelocity, 1500);
  EXPECT_GT(fan->addVelocity, -2000);
}

TEST_F(FanTest, TheVentAndTheInletPushTheHeroOnlyWhileHeIsInTheirWind) {
  for (const char* path : {"mechanisms/hazards/airFan", "mechanisms/hazards/inlet"}) {
    SCOPED_TRACE(path);
    eng::GameObject* o = Make(path, {-20, 0});  // the hero in its wind, east of its mouth
    Frames(2);
    EXPECT_GT(Drift(30), 2) << "blown east";
    MoveTo(o, kAway);
    Frames(2);
    EXPECT_NEAR(Drift(30), 0, 0.01);
    world->Destroy(o);
    Frames(1);
    MoveTo(heroObject.get(), {0, 0});
    Frames(2);
  }
}

TEST_F(FanTest, TheSpinnerTurnsTwoDegreesAFrame) {
  eng::GameObject* o = world->CreateObject("spinner");
  o->AddComponent<rotate>();
  Frames(2);
  const float a = o->transform().localRotation();
  Frames(5);
  EXPECT_NEAR(o->transform().localRotation() - a, 10, 1e-3);
}

TEST_F(FanTest, AStoppedBossFanNeitherPushesSpinsNorCuts) {
  eng::GameObject* o = Make("mechanisms/hazards/bossFan", {-100, 0});
  auto* fan = o->GetComponent<GearBossFan>();
  Frames(2);
  fan->StopAllRoutines();  // as the room's boss does before it stops the fan
  fan->StopAttack();
  EXPECT_FALSE(fan->ps->gameObject().activeSelf());
  Frames(1);  // the force of its last frame has been spent
  const float angle = o->transform().localRotation();
  EXPECT_NEAR(Drift(30), 0, 0.01);
  EXPECT_FLOAT_EQ(o->transform().localRotation(), angle);
  MoveTo(o, {0, -25});  // its upper blade through the hero
  Frames(3);
  EXPECT_FLOAT_EQ(Lost(), 0);
}

TEST_F(FanTest, BladesCutTheHeroThroughTheirFanWhicheverWayItTurns) {
  for (int way : {1, -1}) {
    SCOPED_TRACE(way);
    health->curHp = kHealth;
    eng::GameObject* o = Make("mechanisms/hazards/bladeFan", kAway);
    auto* fan = o->GetComponent<GearHitFan>();
    fan->rotateSpeed = 0;  // held still, a blade pointing up
    fan->rotationVector = way;
    Frames(2);
    MoveTo(o, {0, -20});
    Frames(3);
    EXPECT_FLOAT_EQ(Lost(), 20);
    heroObject->SetTag("Player");  // the blade compares the tag exactly
    MoveTo(o, kAway);
    Frames(2);
    MoveTo(o, {0, -20});
    Frames(3);
    EXPECT_FLOAT_EQ(Lost(), 20);
    heroObject->SetTag("player");
    world->Destroy(o);
    Frames(2);
  }
}

TEST_F(FanTest, TheFanSwitchUsedTwiceBringsTheFansBackAndPausesTwoAndAHalfSecondsEachTime) {
  SetPc(false);
  eng::GameObject* fanL = Make("mechanisms/hazards/bladeFan", {-150, 60});
  eng::GameObject* fanR = Make("mechanisms/hazards/bladeFan", {150, 60});
  auto* sw = Make("mechanisms/switches/fanSwitch", {0, 0})->GetComponent<GearFanOnOff>();
  sw->fanLeft.Reset(fanL->GetComponent<GearHitFan>());
  sw->fanRight.Reset(fanR->GetComponent<GearHitFan>());
  Frames(2);
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    sw->openBar->StartOpen();
    ASSERT_TRUE(FramesUntil("", [&] { return sw->isOpened; }, 240));
    const double opened = world->time().time;
    EXPECT_TRUE(manager->paused);
    const float angle = fanL->transform().localRotation();
    Seconds(1.4);
    EXPECT_EQ(sw->fanLeft->rotationVector, use == 1 ? 1 : -1) << "not turned before 1.5 s";
    Seconds(0.2);
    EXPECT_EQ(sw->fanLeft->rotationVector, use == 1 ? -1 : 1);
    EXPECT_EQ(sw->fanRight->rotationVector, use == 1 ? -1 : 1);
    EXPECT_NE(fanL->transform().localRotation(), angle) << "the fans keep turning through the pause";
    Seconds(2.45 - (world->time().time - opened));
    EXPECT_TRUE(manager->paused);
    Seconds(0.1);
    EXPECT_FALSE(manager->paused) << "resumed at 2.5 s";
    EXPECT_TRUE(sw->isOpened);
    Seconds(0.1);
    EXPECT_FALSE(sw->isOpened) << "usable again at 2.6 s";
    sw->openBar->StopOpen();
    Frames(2);
  }
}

}  // namespace
}  // namespace game::testing
