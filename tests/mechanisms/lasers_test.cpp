// The lasers with the real hero, from the shipped templates: the moving beams' kill or 40 by the
// jump zone's count, the turret's sweep and its beam's stay damage, and the robot kind's beam.
#include "hazard_fixture.h"

#include "engine/content/templates.h"
#include "engine/core/transform.h"
#include "mechanisms/hazards/lasers.h"
#include "mechanisms/hazards/rebot_bass_laser_light.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"

namespace game::testing {
namespace {

class LaserTest : public HazardTest {
 protected:
  /// A moving laser swept onto the hero and off again; what he lost by it.
  float Touch(eng::GameObject* beam) {
    const float before = health->curHp;
    MoveTo(beam, {0, -20});
    Frames(2);
    MoveTo(beam, kAway);
    Frames(2);
    const float lost = before - health->curHp;
    health->curHp = kHealth;
    return lost;
  }
  void Jumps(int n) {
    for (int i = 0; i < n; ++i) {
      EventService::Instance().GetEvent<ControlPlayerEvent>().Publish(ControlPlayerEvent::Jump);
      Frames(1);
    }
    Seconds(1.5);  // landed again
  }
};

TEST_F(LaserTest, AMovingLaserKillsInARoomWithoutAJumpZone) {
  eng::GameObject* beam = Place("moveLaser", kAway);
  Frames(2);
  EXPECT_FLOAT_EQ(Touch(beam), kHealth) << "his whole health";
}

TEST_F(LaserTest, TenJumpsInTheZoneKeepTheMovingLasersAt40AndFewerMakeThemLethal) {
  eng::GameObject* beam = Place("moveLaser", kAway);
  eng::GameObject* zone = Place("jumpZone", kAway + eng::Vec2{80, 0});
  auto* debug = zone->GetComponent<TriggerDebug>();
  auto walkIn = [&] {
    MoveTo(zone, {0, 0});
    Frames(3);
  };
  auto walkOut = [&] {
    MoveTo(zone, kAway + eng::Vec2{80, 0});
    Frames(3);
  };
  Frames(2);
  EXPECT_FLOAT_EQ(Touch(beam), GearMoveLaser::kLenientAttack) << "a fresh zone starts lenient";

  walkIn();
  walkOut();
  EXPECT_FALSE(debug->debugHurted) << "walked through without jumping";

  walkIn();
  Jumps(9);
  EXPECT_EQ(debug->jumpNum, 9);
  walkOut();
  EXPECT_EQ(debug->jumpNum, 0) << "nine and out: the count is gone";
  EXPECT_FALSE(debug->debugHurted);

  walkIn();
  Jumps(10);
  EXPECT_TRUE(debug->debugHurted) << "the tenth jump, still inside";
  Jumps(3);
  EXPECT_EQ(debug->jumpNum, 10) << "a lenient zone counts no more";
  walkOut();
  EXPECT_TRUE(debug->debugHurted) << "leaving with ten keeps it lenient";
  EXPECT_FLOAT_EQ(Touch(beam), GearMoveLaser::kLenientAttack);

  walkIn();
  walkOut();
  EXPECT_FLOAT_EQ(Touch(beam), kHealth) << "lethal again after a pass without jumps";
}

TEST_F(LaserTest, AZoneListensForJumpsOnlyWhileTheHeroIsInside) {
  auto& commands = EventService::Instance().GetEvent<ControlPlayerEvent>();
  eng::GameObject* zone = Place("jumpZone", kAway);
  Frames(2);
  const size_t outside = commands.SubscriberCount();
  MoveTo(zone, {0, 0});
  Frames(3);
  EXPECT_EQ(commands.SubscriberCount(), outside + 1);
  world->Destroy(zone);
  Frames(2);
  EXPECT_EQ(commands.SubscriberCount(), outside) << "a zone destroyed around him stops listening";
}

TEST_F(LaserTest, AShuttlingLaserRunsBetweenItsPointsUntilItIsDisabled) {
  eng::GameObject* room = world->CreateObject("room");
  room->transform().SetPosition(eng::Vec3(kAway, 0));
  eng::GameObject* left = world->CreateObject("left", room);
  eng::GameObject* right = world->CreateObject("right", room);
  left->transform().SetLocalPosition(eng::Vec3(-40, 0, 0));
  right->transform().SetLocalPosition(eng::Vec3(40, 0, 0));
  eng::GameObject* beam = world->Service<eng::Templates>().Instantiate("mechanisms/hazards/moveLaser", room);
  ASSERT_NE(beam, nullptr);
  auto* laser = beam->GetComponent<GearMoveLaser>();
  laser->laserType = GearMoveLaser::LaserType::AutoMoveX;
  laser->autoMoveLeft.Reset(left);
  laser->autoMoveRight.Reset(right);
  auto x = [&] { return beam->transform().localPosition().x; };
  Frames(1);
  EXPECT_NEAR(x(), 40, 1.5) << "starts at the right end";
  Seconds(1.5);
  EXPECT_NEAR(x(), -40, 2);
  Seconds(1.5);
  EXPECT_NEAR(x(), 40, 2);
  Seconds(0.75);
  laser->SetEnabled(false);
  const float stoppedAt = x();
  laser->SetEnabled(true);
  Seconds(3);
  EXPECT_FLOAT_EQ(x(), stoppedAt) << "disabled once, it moves no more";
}

TEST_F(LaserTest, TheTurretHurtsOnlyWhileItSweepsAndItsBeamHitsAStayingHeroEveryTwoSeconds) {
  // Above the hero; 180 degrees points its beam straight down through him.
  eng::GameObject* turret = Place("laserTurret", {0, 60});
  auto* gear = turret->GetComponent<GearLaser>();
  gear->startRotation = gear->endRotation = 180;
  eng::GameObject* beam = world->Find("laserTurret(Clone)/beam");
  ASSERT_NE(beam, nullptr);
  auto* area = beam->GetComponent<eng::Collider>();
  Frames(1);
  EXPECT_FLOAT_EQ(beam->transform().localScale().y, 0);
  Seconds(4.2);
  EXPECT_FALSE(area->enabled()) << "growing";
  EXPECT_FLOAT_EQ(Lost(), 0);
  Seconds(0.4);
  EXPECT_TRUE(area->enabled()) << "sweeping";
  EXPECT_FLOAT_EQ(beam->transform().localScale().y, 1);
  Seconds(1.2);
  EXPECT_FALSE(area->enabled()) << "retracting";
  EXPECT_FLOAT_EQ(Lost(), 20) << "one hit in the first step of the sweep";

  // Held on him for 5 s: at the first step, then a little over 2 s and 4 s later.
  gear->isOpen = false;
  Seconds(3);
  beam->transform().SetLocalScale(eng::Vec3(1, 1, 1));
  health->curHp = kHealth;
  area->SetEnabled(true);
  Seconds(5);
  EXPECT_FLOAT_EQ(Lost(), 60);
  MoveTo(turret, kAway + eng::Vec2{0, 60});
  Seconds(0.5);
  MoveTo(turret, {0, 60});
  Frames(2);
  EXPECT_FLOAT_EQ(Lost(), 60) << "stepping out and back in does not reset the spacing";
}

TEST_F(LaserTest, TheRobotBeamHurtsOncePerFiringAndItsEndHidesIt) {
  eng::GameObject* beam = world->CreateObject("robotBeam");
  beam->transform().SetPosition(eng::Vec3(0, 10, 0));
  beam->AddComponent<eng::Rigidbody2D>()->SetIsKinematic(true);
  auto* box = beam->AddComponent<eng::BoxCollider2D>();
  box->isTrigger = true;
  box->size = {40, 40};
  auto* light = beam->AddComponent<RebotBassLaserLight>();
  beam->SetActive(false);
  Frames(2);
  light->Fire();
  Seconds(2);
  EXPECT_FLOAT_EQ(Lost(), 40);
  light->FireOver();
  EXPECT_FALSE(beam->activeSelf());
  light->Fire();
  Seconds(1);
  EXPECT_FLOAT_EQ(Lost(), 80) << "a new firing hurts again";
}

}  // namespace
}  // namespace game::testing
