// The lasers with the real hero, from the shipped templates: the moving beams' kill or 40 by the
// jump zone's count, the turret's sweep and its beam's stay damage, the robot kind's beam, the
// sliding-floor trap, the red-green lamp and the laser door.
#include "hazard_fixture.h"

#include <set>

#include "engine/content/templates.h"
#include "engine/core/transform.h"
#include "mechanisms/hazards/laser_group.h"
#include "mechanisms/hazards/laser_traps.h"
#include "mechanisms/hazards/lasers.h"
#include "mechanisms/switches/gear_laser_door.h"
#include "services/memery_manager.h"
#include "mechanisms/hazards/rebot_bass_laser_light.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"

namespace game::testing {
namespace {

// These tests bring lasers and the hero together, mostly by moving the hazard and not him, and
// measure the health he loses. Hazards that must not touch him yet are parked at kAway. The moving
// beams take their damage from the state of a jump zone, the turret and the robot beam follow
// their own firing cycles, and the trap, lamp and door are driven by direct calls. A lethal hit
// destroys the hero, so it has to be the last thing a test does with him.
class LaserTest : public HazardTest {
 protected:
  /// A moving laser swept onto the hero and off again; what he lost by it.
  /// A lethal beam kills him, and a dead hero's object is destroyed: then he lost all he had.
  float Touch(eng::GameObject* beam) {
    const float before = health->curHp;
    const eng::Ref<BasePlayer> alive(health);
    MoveTo(beam, {0, -20});
    Frames(2);
    // Asked before health is read, as the pointer is dead with the hero. The loss is then reported
    // as all he had before.
    if (!alive) return before;
    MoveTo(beam, kAway);
    Frames(2);
    if (!alive) return before;
    const float lost = before - health->curHp;
    // Healed to full, so that the next touch is measured from the same start and earlier hits
    // cannot add up to a death.
    health->curHp = kHealth;
    return lost;
  }
  // Publishes the jump command itself, one per frame, so the zone counts commands: nine in a row
  // count as 9 though the hero has not landed between them.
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
  // The zone is moved over the standing hero, which enters and leaves its trigger just as his own
  // walk would.
  auto walkIn = [&] {
    MoveTo(zone, {0, 0});
    Frames(3);
  };
  auto walkOut = [&] {
    MoveTo(zone, kAway + eng::Vec2{80, 0});
    Frames(3);
  };
  Frames(2);
  // This touch costs 40 and he survives it; the same beam without a zone kills.
  EXPECT_FLOAT_EQ(Touch(beam), GearMoveLaser::kLenientAttack) << "a fresh zone starts lenient";

  walkIn();
  walkOut();
  EXPECT_FALSE(debug->debugHurted) << "walked through without jumping";

  walkIn();
  Jumps(9);
  EXPECT_EQ(debug->jumpNum, 9);
  walkOut();
  // The count has to be reached in one stay: 9 now and 1 on the next visit would not make ten.
  EXPECT_EQ(debug->jumpNum, 0) << "nine and out: the count is gone";
  EXPECT_FALSE(debug->debugHurted);

  walkIn();
  Jumps(10);
  EXPECT_TRUE(debug->debugHurted) << "the tenth jump, still inside";
  Jumps(3);
  // 13 commands were sent, and the count stopped at 10.
  EXPECT_EQ(debug->jumpNum, 10) << "a lenient zone counts no more";
  walkOut();
  EXPECT_TRUE(debug->debugHurted) << "leaving with ten keeps it lenient";
  EXPECT_FLOAT_EQ(Touch(beam), GearMoveLaser::kLenientAttack);

  walkIn();
  walkOut();
  // Kept to the end, because this touch kills the hero and nothing after it could use him.
  EXPECT_FLOAT_EQ(Touch(beam), kHealth) << "lethal again after a pass without jumps";
}

TEST_F(LaserTest, AZoneListensForJumpsOnlyWhileTheHeroIsInside) {
  auto& commands = EventService::Instance().GetEvent<ControlPlayerEvent>();
  eng::GameObject* zone = Place("jumpZone", kAway);
  Frames(2);
  // Others, such as the hero, may listen to the same event, so the zone is measured against this
  // count and not against 0.
  const size_t outside = commands.SubscriberCount();
  MoveTo(zone, {0, 0});
  Frames(3);
  EXPECT_EQ(commands.SubscriberCount(), outside + 1);
  // The zone is still over the hero, so it has to drop its subscription on being destroyed,
  // without his leaving first.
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
  // The kind and both ends are set before the first frame, in which the laser already takes its
  // place at the right end.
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
  // Half of a 1.5 s run, so the laser is disabled between its ends and not at a turning point.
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
  // With equal angles the sweep has no way to go, so the beam stays on the hero for as long as it
  // is live.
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
  // The collider is live for less than 1.6 s, between the checks at 4.2 s and 5.8 s. That is
  // shorter than the 2 s between hits, so one cycle costs 20 and not 40.
  EXPECT_FLOAT_EQ(Lost(), 20) << "one hit in the first step of the sweep";

  // Held on him for 5 s: at the first step, then a little over 2 s and 4 s later.
  gear->isOpen = false;
  Seconds(3);
  beam->transform().SetLocalScale(eng::Vec3(1, 1, 1));
  // Healed, or the 20 from the sweep would be in the next sum and make it 80.
  health->curHp = kHealth;
  area->SetEnabled(true);
  Seconds(5);
  EXPECT_FLOAT_EQ(Lost(), 60);
  MoveTo(turret, kAway + eng::Vec2{0, 60});
  Seconds(0.5);
  MoveTo(turret, {0, 60});
  Frames(2);
  // The last hit was a little after 4 s and he is back at about 5.5 s, so the 2 s since that hit
  // are not over yet.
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
  // 2 s inside the beam cost a single 40: unlike the turret's, this beam does not hit again while
  // he stays.
  EXPECT_FLOAT_EQ(Lost(), 40);
  light->FireOver();
  EXPECT_FALSE(beam->activeSelf());
  light->Fire();
  Seconds(1);
  EXPECT_FLOAT_EQ(Lost(), 80) << "a new firing hurts again";
}

TEST_F(LaserTest, TheTrapNeverSendsItsLastBar) {
  struct Case {
    size_t bars;
    std::set<size_t> sent;
  };
  const Case cases[] = {{3, {0, 1}}, {2, {0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bars);
    eng::GameObject* trap = Place("trapLasers", kAway + eng::Vec2{0, 300});
    auto* gear = trap->GetComponent<TrapLasers>();
    // The spare bars are destroyed before the list is cut, since afterwards nothing here would
    // still point to them.
    for (size_t k = c.bars; k < gear->lasers.size(); ++k) world->Destroy(gear->lasers[k].get());
    gear->lasers.resize(c.bars);
    Frames(2);
    std::set<size_t> sent;
    // One pass need not send every bar, so the bars seen are gathered over 30. The comparison
    // below then asks for two things: the last bar never came, and each of the others came at
    // least once.
    for (int pass = 0; pass < 30; ++pass) {
      gear->MoveLaser();
      for (size_t k = 0; k < gear->lasers.size(); ++k)
        if (gear->lasers[k]->activeSelf()) sent.insert(k);
      gear->HideLasers();
      world->scheduler().KillTarget(gear);  // the next pass is ours to start
    }
    EXPECT_EQ(sent, c.sent);
    world->Destroy(trap);
    Frames(2);
  }
}

TEST_F(LaserTest, TheRedLampFiresAtAMovingHeroOnlyFromAnAngleOf60To125Degrees) {
  eng::GameObject* lamp = Place("redGreenLamp", {0, 100});
  auto* gear = lamp->GetComponent<ChangeColorLaser>();
  auto* body = heroObject->GetComponent<eng::Rigidbody2D>();
  Frames(2);
  ASSERT_EQ(gear->colorType, 1) << "red first";
  // Hidden by hand, so that finding it active later can only come from LaserFire.
  gear->rbl->gameObject().SetActive(false);
  gear->LaserFire();
  EXPECT_FALSE(gear->rbl->gameObject().activeSelf()) << "standing still under red";
  body->SetVelocity({80, 0});
  EXPECT_TRUE(gear->CheckPlayerInMove());
  // Green is tried before red, because a shot under red leaves the beam showing and would spoil
  // this check.
  gear->colorType = 0;
  gear->LaserFire();
  EXPECT_FALSE(gear->rbl->gameObject().activeSelf()) << "moving under green";
  gear->colorType = 1;
  gear->LaserFire();
  EXPECT_TRUE(gear->rbl->gameObject().activeSelf()) << "moving under red: fired at";
  // Turns the counterclockwise angle round: a rotation of 270 reads as 90 here, which lies between
  // 60 and 125.
  const float angle = 360 - gear->rbl->gameObject().transform().rotation();  // turned clockwise
  EXPECT_GE(angle, ChangeColorLaser::kMinAngle);
  EXPECT_LE(angle, ChangeColorLaser::kMaxAngle);
}

TEST_F(LaserTest, TheLaserDoorRecordsThePassAndGivesSideMission38OnlyInStoryModeAndOnce) {
  MemeryData& data = MemeryManager::Instance().memeryData;
  // The level list has to come first: the story pass leaves the side mission in memory, and a pass
  // after it would find a record it did not make.
  for (const bool story : {false, true}) {
    SCOPED_TRACE(story ? "story" : "level list");
    // Cleared each time, or the second pass would find the flag already set by the first.
    data.passLaserDoor = false;
    manager->isStory = story;
    eng::GameObject* door = world->Service<eng::Templates>().Instantiate("mechanisms/switches/laserDoor", eng::Vec3(kAway, 0), 0);
    ASSERT_NE(door, nullptr);
    auto* gear = door->GetComponent<GearLaserDoor>();
    eng::GameObject* up = gear->upDoor.get();
    Frames(2);
    gear->OpenLaserDoor();
    EXPECT_TRUE(data.passLaserDoor);
    Seconds(0.45);
    EXPECT_FLOAT_EQ(up->transform().localPosition().y, 48) << "the halves wait 0.5 s";
    // 1.65 s after the opening: the 0.5 s wait is over and the upper half has slid from 48 to 96.
    Seconds(1.2);
    EXPECT_FLOAT_EQ(up->transform().localPosition().y, 96);
    EXPECT_EQ(MemeryManager::Instance().GetSysMission(GearLaserDoor::kSideMission) != nullptr, story);
    // A laser row set off behind the hero shuts it.
    eng::GameObject* row = Place("laserRow", kAway + eng::Vec2{0, 200});
    row->GetComponent<GearLaserGroup>()->isDebug = true;
    Seconds(1.1);
    EXPECT_FLOAT_EQ(up->transform().localPosition().y, 48) << "closed again";
    world->Destroy(row);
    world->Destroy(door);
    Frames(2);
  }
  // The story pass ran last, so the record exists. The 1 marks it, and a record given anew would
  // not be sure to keep that mark.
  MemeryManager::Instance().GetSysMission(GearLaserDoor::kSideMission)->missionStatus = 1;
  eng::GameObject* again = world->Service<eng::Templates>().Instantiate("mechanisms/switches/laserDoor", eng::Vec3(kAway, 0), 0);
  Frames(2);
  again->GetComponent<GearLaserDoor>()->OpenLaserDoor();
  // As long as a full opening takes, wait included, so a mission given only at its end would show
  // too.
  Seconds(1.7);
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(GearLaserDoor::kSideMission)->missionStatus, 1)
      << "a second opening leaves the record alone";
}

}  // namespace
}  // namespace game::testing
