// The rock-fall lift with the shipped template: the first rock at once and more every 1 to 1.5 s
// within the cabin's width, its sign 100 above, the ride 4 s after the start, the rain stopped on
// arrival, one shake, and a second step on it starting nothing; the lift that rides down shakes
// twice.
#include "level_fixture.h"

#include "engine/content/templates.h"
#include "mechanisms/hazards/stones.h"
#include "mechanisms/lifts/rock_lifts.h"
#include "services/event_service.h"
#include "services/events.h"

namespace game::testing {
namespace {

// Starts the rock lifts by calling their contact handlers with the hero's collider, then follows
// the ride, the rain of rocks and the shakes by frame counts. The counter subscribes to the shake
// event, so its total shows how often a lift raised it. Each test repeats the contact during the
// wait to prove that a started lift ignores it. The subscription points at a local counter, so it
// must be removed before the test ends.
struct ShakeCounter : EventOwner {
  int n = 0;
  void Shake() { ++n; }
};

class RockLiftTest : public LevelPieceTest {
 protected:
  // Counts the rocks that exist now, not those dropped so far, so the number falls as old rocks
  // are removed.
  int Rocks() { return static_cast<int>(world->FindObjectsOfType<GearBallHit>().size()); }
};

TEST_F(RockLiftTest, TheHeroStepsOnRocksRainAndFourSecondsLaterTheLiftRidesUpOnce) {
  eng::GameObject* o =
      world->Service<eng::Templates>().Instantiate("mechanisms/lifts/rockLift", eng::Vec3(200, 0, 0), 0);
  ASSERT_NE(o, nullptr);
  auto* lift = o->GetComponent<GearLift>();
  lift->upPos = eng::Vec3(0, 240, 0);
  ShakeCounter shakes;
  EventService::Instance().GetEvent<LiftShakeEvent>().Subscribe(&shakes, &ShakeCounter::Shake);
  Frames(2, "");
  ASSERT_FALSE(lift->walls->activeSelf());

  // Only the collider is filled in. The hero need not walk to the lift, so the start falls on an
  // exact frame.
  eng::Collision touch;
  touch.collider = heroObject->GetComponent<eng::Collider>();
  lift->OnCollisionEnter(touch);
  EXPECT_EQ(Rocks(), 1) << "the first rock at once";
  EXPECT_TRUE(lift->walls->activeSelf());
  for (GearBallHit* rock : world->FindObjectsOfType<GearBallHit>())
    EXPECT_NEAR(rock->transform().position().x, 200, 28) << "within the cabin";
  // The sign is searched for by its clone name among the lift's children, so it has to be attached
  // to the lift.
  eng::Transform* sign = o->transform().Find("rockWarning(Clone)");
  ASSERT_NE(sign, nullptr);
  EXPECT_FLOAT_EQ(sign->position().y, 100);

  Frames(234, "");  // 3.9 s
  EXPECT_FLOAT_EQ(o->transform().localPosition().y, 0) << "not yet riding";
  // Gaps of 1 s give rocks at 0, 1, 2 and 3 s, which is four. Gaps of 1.5 s give 0, 1.5 and 3 s,
  // which is three.
  EXPECT_GE(Rocks(), 3);
  EXPECT_LE(Rocks(), 4);
  lift->OnCollisionEnter(touch);  // a second step starts nothing
  // Together with the 234 frames before, this makes 4.4 s, past the 4 s start of the ride.
  Frames(30, "");
  EXPECT_GT(o->transform().localPosition().y, 0);
  Frames(6 * 60, "");
  EXPECT_FLOAT_EQ(o->transform().localPosition().y, 240);
  // The lift switches its own component off on arrival, and the cabin opens again.
  EXPECT_FALSE(lift->enabled());
  EXPECT_FALSE(lift->walls->activeSelf());
  const int fallen = Rocks();
  Frames(2 * 60, "");
  EXPECT_LT(Rocks(), fallen) << "no new rocks; the old ones go after 3 s";
  EXPECT_EQ(shakes.n, 1);
  EventService::Instance().GetEvent<LiftShakeEvent>().UnSubscribe(&shakes, &ShakeCounter::Shake);
}

TEST_F(RockLiftTest, TheDownLiftShakesAtTheStartAndAgainAsItRidesDownOnce) {
  eng::GameObject* o =
      world->Service<eng::Templates>().Instantiate("mechanisms/lifts/downRockLift", eng::Vec3(200, 0, 0), 0);
  ASSERT_NE(o, nullptr);
  auto* lift = o->GetComponent<GearDownLift>();
  ASSERT_NE(lift, nullptr);
  lift->downPos = eng::Vec3(0, -200, 0);
  ShakeCounter shakes;
  EventService::Instance().GetEvent<LiftShakeEvent>().Subscribe(&shakes, &ShakeCounter::Shake);
  Frames(2, "");

  auto* body = heroObject->GetComponent<eng::Collider>();
  lift->OnTriggerEnter(*body);
  EXPECT_EQ(shakes.n, 1);
  EXPECT_EQ(Rocks(), 1) << "the first rock at once";
  for (GearBallHit* rock : world->FindObjectsOfType<GearBallHit>())
    EXPECT_FLOAT_EQ(rock->transform().position().y, 200) << "from its drop height";
  // At 3.9 s the lift must still stand. The 30 frames after the repeated entry take it to 4.4 s.
  Frames(234, "");
  EXPECT_FLOAT_EQ(o->transform().localPosition().y, 0) << "not yet riding";
  lift->OnTriggerEnter(*body);  // a second entry starts nothing
  Frames(30, "");
  EXPECT_EQ(shakes.n, 2) << "again as the ride begins";
  EXPECT_LT(o->transform().localPosition().y, 0);
  Frames(6 * 60, "");
  EXPECT_FLOAT_EQ(o->transform().localPosition().y, -200);
  const int fallen = Rocks();
  // 90 frames are 1.5 s, the longest gap between rocks, so a rain still running would have dropped
  // another.
  Frames(90, "");
  EXPECT_EQ(Rocks(), fallen) << "the rain stopped on arrival";
  // A contact after arrival is refused as well as one during the wait, which leaves the count at
  // two.
  lift->OnTriggerEnter(*body);
  EXPECT_EQ(shakes.n, 2) << "once per load";
  EventService::Instance().GetEvent<LiftShakeEvent>().UnSubscribe(&shakes, &ShakeCounter::Shake);
}

}  // namespace
}  // namespace game::testing
