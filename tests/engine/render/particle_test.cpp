// Particle systems in a stepped world: the stop notice, looping, bursts, colour over life, and
// collisions reported to the struck object with the emitter's object; trails and rain.
#include "render_helpers.h"

#include "engine/core/layers.h"
#include "engine/render/particle_system.h"
#include "engine/render/rain.h"
#include "engine/render/trail.h"

#include "engine/physics/collider2d.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Steps emitters, trails and rain through a World frame by frame and checks the counts, notices
// and hits that come out. The particle tests share a fixture that builds a short burst emitter and
// counts its stop notices; two of them add a recording component to see whom a collision tells.
// Sixty steps make one second, so the frame counts below follow from the lifetimes and speeds set
// in each test.
constexpr int kOneSecond = 60;  ///< Frames.

class Particles : public ::testing::Test {
 protected:
  // Bursts 20 particles at time 0 with no steady rate, so counts are exact. The longest life is
  // 0.6 s, or 36 frames: waiting a full second after emission ends outlasts them all.
  ParticleSystem* Make(bool looping) {
    GameObject* o = world.CreateObject("sparks");
    auto* p = o->AddComponent<ParticleSystem>();
    p->looping = looping;
    p->duration = 0.5f;
    p->rateOverTime = 0;
    p->bursts = {{0, 20}};
    p->startLifetime = {0.4f, 0.6f};
    p->onStopped.push_back([this] { ++notices; });
    return p;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }
  World world;
  int notices = 0;
};

TEST_F(Particles, AOneShotTellsOnceWhenItsLastParticleIsGone) {
  ParticleSystem* p = Make(false);
  p->Play();  // already playing on awake: no second burst
  Frames(2);
  EXPECT_EQ(p->particleCount(), 20);
  EXPECT_FALSE(p->isStopped());
  // Frame 32 is about 0.53 s: past the 0.5 s duration, though particles may live until 0.6 s.
  // Hence isPlaying() is checked here and isStopped() only later.
  Frames(kOneSecond / 2);
  EXPECT_FALSE(p->isPlaying()) << "emission ends after its duration";
  Frames(kOneSecond);
  EXPECT_TRUE(p->isStopped());
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_EQ(notices, 1);
  Frames(10);
  EXPECT_EQ(notices, 1);
  p->Play();
  Frames(2 * kOneSecond);
  EXPECT_EQ(notices, 2) << "each play that runs out tells again";
}

TEST_F(Particles, ALoopRunsUntilStoppedAndThenRunsOut) {
  ParticleSystem* p = Make(true);
  // Six rounds of 0.5 s: starting a new round must not count as stopping.
  Frames(3 * kOneSecond);
  EXPECT_EQ(notices, 0);
  EXPECT_GT(p->particleCount(), 0);
  p->Stop();
  EXPECT_FALSE(p->isStopped()) << "live particles run out first";
  Frames(kOneSecond);
  EXPECT_TRUE(p->isStopped());
  EXPECT_EQ(notices, 1);
}

TEST_F(Particles, MoveWithGravityAndForceAndFadeThroughTheGradient) {
  ParticleSystem* p = Make(false);
  p->startSpeed = {0, 0};
  p->startLifetime = {1, 1};
  p->gravity = {0, -100};
  p->forceOverLifetime = {50, 0};
  p->velocityOverLifetime = {0, 10};
  p->colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}};
  // 31 frames, so the first particle is about half a second old. The checks below use its actual
  // age, which keeps a frame's difference out of their tolerances.
  Frames(kOneSecond / 2 + 1);
  ASSERT_GT(p->particleCount(), 0);
  const auto& q = p->particles().front();
  EXPECT_NEAR(q.age, 0.5f, 0.02f);
  // The upward drift of 10 is absent from the stored velocity and shows only in the position: at
  // age 0.5, velocity y is about -50 and position y about -12.5 + 5 = -7.5.
  EXPECT_NEAR(q.velocity.y, -100 * q.age, 1.0f);
  EXPECT_NEAR(q.velocity.x, 50 * q.age, 1.0f);
  // x: the force alone (about 1/2 a t^2); y: gravity and the constant upward drift.
  EXPECT_NEAR(q.position.x, 25 * q.age * q.age, 0.6f);
  EXPECT_NEAR(q.position.y, -50 * q.age * q.age + 10 * q.age, 0.8f);
}

// Keeps one entry per hit, so the tests check the number of hits as well as the emitter's name.
class Struck final : public Component {
 public:
  void OnParticleCollision(GameObject& emitter) override { from.push_back(emitter.name()); }
  std::vector<std::string> from;
};

TEST_F(Particles, CollisionsTellTheStruckObjectWhoEmitted) {
  Layers::Define({"Default", "player", "ground"});
  GameObject* hero = world.CreateObject("hero");
  hero->SetLayer(Layers::Index("player"));
  auto* struck = hero->AddComponent<Struck>();
  unsigned askedMask = 0;
  // A wall at x = 10 that belongs to the hero.
  world.Service<ParticleCollisions>().cast = [&](Vec2 from, Vec2 to, unsigned mask, ParticleContact& hit) {
    askedMask = mask;
    // Only the step that crosses x = 10 hits; at 100 units a second a step covers about 1.7 units.
    if (from.x < 10 && to.x >= 10) {
      hit = {hero, {10, from.y}, {-1, 0}};
      return true;
    }
    return false;
  };
  ParticleSystem* p = Make(false);
  p->transform().SetRotation(270);  // up turned to +x
  p->spreadAngle = 0;
  p->startSpeed = {100, 100};
  p->bursts = {{0, 3}};
  p->collision = true;
  p->collidesWith = {"player"};
  p->lifetimeLoss = 1;
  // The wall is reached after about 0.1 s, and 0.25 s is still short of the 0.4 s minimum life, so
  // an empty system afterwards cannot be due to ageing.
  Frames(kOneSecond / 4);
  EXPECT_EQ(askedMask, 1u << Layers::Index("player"));
  EXPECT_EQ(struck->from, (std::vector<std::string>{"sparks", "sparks", "sparks"}));
  EXPECT_EQ(p->particleCount(), 0) << "a full lifetime loss kills at the hit";
  // Layer names are set statically, outside the world, so they are put back for later tests.
  Layers::Define({"Default"});
}

TEST_F(Particles, ByDefaultTheyStrikeRealCollidersOnTheirLayers) {
  Layers::Define({"Default", "player", "ground"});
  GameObject* hero = world.CreateObject("hero");
  hero->SetLayer(Layers::Index("player"));
  hero->transform().SetPosition(Vec2(20, 0));
  hero->AddComponent<BoxCollider2D>()->size = {4, 40};
  auto* struck = hero->AddComponent<Struck>();
  GameObject* rock = world.CreateObject("rock");  // nearer, but on a layer the sparks ignore
  rock->SetLayer(Layers::Index("ground"));
  rock->transform().SetPosition(Vec2(10, 0));
  rock->AddComponent<BoxCollider2D>()->size = {4, 40};
  auto* missed = rock->AddComponent<Struck>();
  ParticleSystem* p = Make(false);
  p->transform().SetRotation(270);
  p->spreadAngle = 0;
  p->startSpeed = {100, 100};
  p->bursts = {{0, 2}};
  p->collision = true;
  p->collidesWith = {"player"};
  // Each spark dies at its first hit, so two sparks leave exactly two entries.
  p->lifetimeLoss = 1;
  Frames(kOneSecond / 2);
  EXPECT_EQ(struck->from, (std::vector<std::string>{"sparks", "sparks"}));
  EXPECT_TRUE(missed->from.empty());
  Layers::Define({"Default"});
}

TEST(Trail, FollowsTheObjectAndFades) {
  World world;
  GameObject* bomb = world.CreateObject("bomb");
  auto* trail = bomb->AddComponent<TrailRenderer>();
  trail->time = 0.25f;
  for (int i = 0; i < 10; ++i) {
    bomb->transform().SetPosition(Vec2(i * 5.0f, 0));
    world.Step();
  }
  // Ten frames are shorter than the 0.25 s trail time, so no point has aged out yet; 15 frames'
  // worth plus the current one gives the upper bound.
  EXPECT_GE(trail->pointCount(), 9);
  EXPECT_LE(trail->pointCount(), 16);
  for (int i = 0; i < 30; ++i) world.Step();  // resting: old points age away
  EXPECT_EQ(trail->pointCount(), 1);
}

TEST(RainEffect, DropsFollowTheIntensityAndStayInView) {
  World world;
  world.Service<Renderer>().OpenHeadless(test::kShotWidth, test::kShotHeight);
  // Away from the origin, so drops placed around the origin instead of the camera would be out of
  // view.
  test::MakeCamera(world, {500, 0});
  auto* rain = world.CreateObject("weather")->AddComponent<Rain>();
  rain->maxDrops = 400;
  rain->intensity = 1;
  world.Step();
  EXPECT_EQ(rain->dropCount(), 400);
  rain->intensity = 0.25f;
  // A lower intensity gets half a second to settle at 0.25 * 400 = 100 drops, while full and zero
  // intensity are checked after a single step.
  for (int i = 0; i < 30; ++i) world.Step();
  EXPECT_EQ(rain->dropCount(), 100);
  EXPECT_GT(world.Service<Renderer>().stats().quads, 50) << "drops are drawn around the camera";
  rain->intensity = 0;
  world.Step();
  EXPECT_EQ(rain->dropCount(), 0);
}

}  // namespace
}  // namespace eng
