// Bodies in a tiny world: gravity, rest, speed, impulses and forces, kinematic switching, walls,
// seams, lifts and transforms moved by code.
#include "physics_fixture.h"

#include "engine/core/tween.h"

namespace eng::test {
namespace {

// Drops, pushes and carries box-shaped bodies through a small world and compares their positions
// and velocities with figures worked out by hand. Wall and Body take a centre and a full size, so
// a floor at y -5 with height 10 has its top at 0. Tests change bodies or transforms between
// steps, and world.Step turns that into motion. kFrame is the length of one step in seconds, which
// makes 60 steps one second, and it must match the world's own step for the figures to hold.
constexpr float kFrame = 1.0f / 60;

TEST_F(PhysicsTest, ABoxLandsOnAFloorAndRestsAtExactlyZeroVelocity) {
  Wall("floor", {0, -5}, {200, 10});
  Rigidbody2D* box = Body("box", {0, 40}, {10, 10});
  world.Step();
  // Falling: gravity is 9.81 x gravity scale units/s².
  EXPECT_NEAR(box->velocity().y, -9.81f * kHeroGravity * kFrame, 0.5f);
  Frames(120);
  EXPECT_EQ(box->velocity(), Vec2(0, 0));
  EXPECT_NEAR(box->transform().position().y, 5, 0.5f);  // on the floor's top, within Box2D's skin
  // Added only once the box lies still, so its three stay entries come from steps at rest.
  auto* journal = box->gameObject().AddComponent<Journal>();
  Frames(3);
  EXPECT_EQ(journal->Count("collision stay", "floor"), 3) << "stay is reported at rest, every step";
  EXPECT_EQ(box->velocity(), Vec2(0, 0));
}

TEST_F(PhysicsTest, AFastBodyKeepsItsSpeed) {
  Rigidbody2D* bullet = Body("bullet", {0, 0}, {2, 2});
  bullet->gravityScale = 0;
  bullet->SetVelocity({300, 0});
  Frames(60);
  // The narrow tolerance over 60 steps leaves no room for damping; the body covers 5 units a step.
  EXPECT_NEAR(bullet->velocity().x, 300, 0.01f);
  EXPECT_NEAR(bullet->transform().position().x, 300, 1);
}

TEST_F(PhysicsTest, AnImpulseActsAtOnceAndAForceOnlyOnTheNextStep) {
  Rigidbody2D* rb = Body("rb", {0, 0}, {2, 2});
  rb->gravityScale = 0;
  rb->SetMass(2);
  rb->AddImpulse({40, 0});
  EXPECT_NEAR(rb->velocity().x, 20, 1e-3f);  // impulse / mass
  rb->AddForce({0, 120});
  EXPECT_NEAR(rb->velocity().y, 0, 1e-6f);
  world.Step();
  // 120 / 2 / 60 = 1 unit per second gained from a single step of force.
  EXPECT_NEAR(rb->velocity().y, 120 / 2.0f * kFrame, 1e-3f);
  world.Step();  // used up: no further change
  EXPECT_NEAR(rb->velocity().y, 120 / 2.0f * kFrame, 1e-3f);
}

TEST_F(PhysicsTest, TurningKinematicStopsABodyAndNoStepRunsAtTimeScaleZero) {
  Rigidbody2D* rb = Body("rb", {0, 100}, {4, 4});
  Frames(10);
  // Makes sure there is a fall to stop, or the zero velocity below would prove nothing.
  ASSERT_LT(rb->velocity().y, -10);
  rb->SetIsKinematic(true);
  EXPECT_EQ(rb->velocity(), Vec2(0, 0));
  const float y = rb->transform().position().y;
  Frames(10);
  EXPECT_FLOAT_EQ(rb->transform().position().y, y);
  rb->SetIsKinematic(false);
  // The body is dynamic again and has gravity, so a step that did run would move it down.
  world.SetTimeScale(0);
  Frames(5);
  EXPECT_FLOAT_EQ(rb->transform().position().y, y);
}

TEST_F(PhysicsTest, NobodySticksToAWallWhilePushingIntoItInTheAir) {
  Wall("wall", {10, 0}, {10, 400});
  Rigidbody2D* hero = Body("hero", {0, 100}, {8, 28});
  for (int i = 0; i < 30; ++i) {
    // Renews the push each frame but hands back the current y, so that gravity can build up.
    hero->SetVelocity({100, hero->velocity().y});
    world.Step();
  }
  const float t = 30 * kFrame;
  const float freeFall = 0.5f * 9.81f * kHeroGravity * t * t;
  EXPECT_LT(hero->velocity().y, -0.95f * 9.81f * kHeroGravity * t) << "falls freely along the wall";
  EXPECT_LT(hero->transform().position().y, 100 - 0.95f * freeFall);
  // The wall's left face is at x 5 and the hero is 4 wide on each side, so the centre should stop
  // near 1.
  EXPECT_LT(hero->transform().position().x, 1.5f) << "stays outside the wall";
}

TEST_F(PhysicsTest, ABodySlidesOverTheSeamBetweenTwoFloorPieces) {
  Wall("left", {-50, -5}, {100, 10});
  Wall("right", {50, -5}, {100, 10});
  Rigidbody2D* crate = Body("crate", {-60, 5}, {10, 10});
  crate->gameObject().GetComponent<BoxCollider2D>()->friction = 0;
  Frames(10);
  float lowest = 1e9f;
  for (int i = 0; i < 60; ++i) {
    // 60 frames at 100 units per second take the crate from -60 to about 40, over the seam at x 0.
    crate->SetVelocity({100, crate->velocity().y});
    world.Step();
    EXPECT_GT(crate->velocity().x, 99) << "caught on the seam at frame " << i;
    lowest = std::min(lowest, crate->transform().position().y);
  }
  EXPECT_GT(crate->transform().position().x, 30);
  // At rest the centre is at 5; a lower value would mean sinking into the floor.
  EXPECT_GT(lowest, 4);
}

TEST_F(PhysicsTest, ALiftMovedByTransformCarriesABodyAndAChildBodyFollowsItsParent) {
  BoxCollider2D* lift = Wall("lift", {0, 0}, {60, 10});
  Rigidbody2D* rider = Body("rider", {0, 10}, {10, 10});
  Frames(30);
  ASSERT_NEAR(rider->transform().position().y, 10, 0.5f);
  constexpr float kRise = 30;  // units per second
  for (int i = 0; i < 60; ++i) {
    // Half a unit per step, 30 units over the loop.
    lift->transform().Translate({0, kRise * kFrame, 0});
    world.Step();
  }
  EXPECT_NEAR(lift->transform().position().y, kRise, 1e-3f);
  EXPECT_NEAR(rider->transform().position().y, 10 + kRise, 1.0f) << "carried up, not left behind";

  // A dynamic body parented to a moving platform follows it.
  GameObject* platform = Place("platform", {100, 0});
  Rigidbody2D* passenger = Body("passenger", {100, 20}, {4, 4});
  passenger->gravityScale = 0;
  passenger->transform().SetParent(&platform->transform());
  // A step between parenting and moving, so that the platform's shift of 25 is a change of its
  // own: 100 + 25 = 125.
  world.Step();
  platform->transform().Translate({25, 0, 0});
  world.Step();
  EXPECT_NEAR(passenger->transform().position().x, 125, 1e-3f);
}

TEST_F(PhysicsTest, ATweenedSolidPushesABodyAside) {
  Wall("floor", {0, -5}, {400, 10});
  BoxCollider2D* pusher = Wall("pusher", {-30, 10}, {10, 20});
  Rigidbody2D* crate = Body("crate", {0, 5}, {10, 10});
  crate->gameObject().GetComponent<BoxCollider2D>()->friction = 0;
  Frames(10);
  for (int i = 0; i < 60; ++i) {
    // One unit per step. The gap to the crate is 20 units, so pushing starts after about 20 of the
    // 60 frames.
    pusher->transform().Translate({60 * kFrame, 0, 0});
    world.Step();
  }
  // Both are 10 wide, so touching centres lie 10 apart; 9 allows a little overlap.
  EXPECT_GT(crate->transform().position().x, pusher->transform().position().x + 9) << "pushed ahead of the solid";
}

TEST_F(PhysicsTest, MovedByCodeADynamicBodyKeepsItsVelocityAndDisablingResetsIt) {
  Rigidbody2D* rb = Body("rb", {0, 0}, {4, 4});
  rb->gravityScale = 0;
  rb->SetVelocity({50, 0});
  world.Step();
  rb->transform().SetPosition(Vec2(500, 500));
  world.Step();
  // The body goes on from the new place in the same step: 500 + 50 / 60 is about 500.83.
  EXPECT_NEAR(rb->transform().position().x, 500 + 50 * kFrame, 1e-2f);
  EXPECT_NEAR(rb->velocity().x, 50, 1e-3f);
  // Pooled objects: fields persist, velocity does not.
  rb->mass = 3;
  rb->OnDespawn();
  EXPECT_EQ(rb->velocity(), Vec2(0, 0));
  // Given speed again, so that the zero below comes from the deactivation and not from OnDespawn.
  rb->SetVelocity({50, 0});
  rb->gameObject().SetActive(false);
  rb->gameObject().SetActive(true);
  EXPECT_EQ(rb->velocity(), Vec2(0, 0));
  EXPECT_EQ(rb->mass, 3);
}

TEST_F(PhysicsTest, FrozenAxesStayPut) {
  Rigidbody2D* rb = Body("rb", {0, 0}, {4, 4});
  // Gravity is left on here, so y stays at 0 because of the freeze, while x still travels 30 * 0.5
  // = 15.
  rb->freezePositionY = true;
  rb->SetVelocity({30, 0});
  Frames(30);
  EXPECT_FLOAT_EQ(rb->transform().position().y, 0);
  EXPECT_NEAR(rb->transform().position().x, 15, 0.1f);
}

}  // namespace
}  // namespace eng::test
