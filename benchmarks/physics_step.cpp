// One frame of a busy level: 200 dynamic bodies on floors among 400 triggers (coins, ladders,
// zones), with contact callbacks listening; and a frame of 100 line casts.
// needs: engine_physics
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kBodies = 200;
constexpr int kTriggers = 400;
constexpr float kSpacing = 20;  ///< Units between neighbours.

// The total is never reported; the overrides are there so that contacts have a listener to call.
class Counter final : public eng::Component {
 public:
  int heard = 0;
  void OnTriggerStay(eng::Collider&) override { ++heard; }
  void OnCollisionStay(const eng::Collision&) override { ++heard; }
};

void BuildLevel(eng::World& world) {
  // The layers must be defined before Index can look them up by name.
  eng::Layers::Define({"player", "enemy", "ground", "money"});
  eng::GameObject* floor = world.CreateObject("floor");
  floor->SetLayer(eng::Layers::Index("ground"));
  // The centre is at x 1000 and the width is 4000, so the floor runs from -1000 to 3000, well past
  // the bodies at 0 to 1980. Its top is at y 0.
  floor->transform().SetPosition(eng::Vec2(kBodies * kSpacing / 4, -5));
  floor->AddComponent<eng::BoxCollider2D>()->size = {kBodies * kSpacing, 10};
  for (int i = 0; i < kBodies; ++i) {
    eng::GameObject* o = world.CreateObject("walker");
    o->SetLayer(eng::Layers::Index("enemy"));
    // Two rows of 100: body 99 starts at (1980, 10) and body 100 at (0, 50), so the second row
    // falls further.
    o->transform().SetPosition(eng::Vec2((i % 100) * kSpacing, 10 + (i / 100) * 40));
    auto* rb = o->AddComponent<eng::Rigidbody2D>();
    rb->gravityScale = 9;
    rb->freezeRotation = true;
    o->AddComponent<eng::BoxCollider2D>()->size = {8, 14};
    o->AddComponent<Counter>();
  }
  for (int i = 0; i < kTriggers; ++i) {
    eng::GameObject* o = world.CreateObject("coin");
    o->SetLayer(eng::Layers::Index("money"));
    // Two rows of 200, ten units apart, at heights 6 and 36. The lower row spans y 2 to 10, within
    // the height of a walker standing on the floor.
    o->transform().SetPosition(eng::Vec2((i % 200) * kSpacing / 2, 6 + (i / 200) * 30));
    // Every fourth trigger gets a kinematic body; the other 300 are bare colliders.
    if (i % 4 == 0) o->AddComponent<eng::Rigidbody2D>()->bodyType = eng::BodyType::Kinematic;
    auto* c = o->AddComponent<eng::CircleCollider2D>();
    c->radius = 4;
    c->isTrigger = true;
  }
}

void BM_StepWith200BodiesAnd400Triggers(benchmark::State& state) {
  eng::World world;
  BuildLevel(world);
  for (int i = 0; i < 120; ++i) world.Step();  // settle
  // This also finds the 100 kinematic coin bodies, which the pacing loop passes over. Nothing is
  // destroyed later, so the pointers stay good.
  auto walkers = world.FindObjectsOfType<eng::Rigidbody2D>();
  // Frames 0 to 59 go left, 60 to 119 right, and so on.
  int frame = 0;
  for (auto _ : state) {
    // Walkers pace to and fro, as enemies do, so bodies stay awake.
    const float speed = (frame++ / 60) % 2 ? 40.0f : -40.0f;
    // Only the sideways speed is set; keeping y leaves falling to gravity.
    for (auto* rb : walkers)
      if (!rb->isKinematic()) rb->SetVelocity({speed, rb->velocity().y});
    world.Step();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepWith200BodiesAnd400Triggers)->Unit(benchmark::kMicrosecond);

void BM_HundredLineCasts(benchmark::State& state) {
  eng::World world;
  BuildLevel(world);
  for (int i = 0; i < 60; ++i) world.Step();
  auto& physics = eng::Physics2D::Of(world);
  // The money layer is left out, so the coins do not count as hits.
  const unsigned ground = eng::Layers::Mask({"ground", "enemy"});
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      // Each line drops from y 50 to -20 while moving 30 to the right, so it crosses the floor's
      // top about 21 units along. Even the last, from x 1980, is still over the floor there.
      const float x = static_cast<float>(i) * kSpacing;
      benchmark::DoNotOptimize(physics.Linecast({x, 50}, {x + 30, -20}, ground));
    }
  }
  // Counted per cast, not per iteration.
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_HundredLineCasts)->Unit(benchmark::kMicrosecond);

}  // namespace
