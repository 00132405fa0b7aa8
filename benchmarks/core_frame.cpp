// One frame of 10,000 objects, each with a per-frame component; copying a 50-object template.
// needs: engine_core
#include "engine/core/world.h"

#include <benchmark/benchmark.h>

namespace {

// Overrides nothing but the update hook, so the frame time is mostly the engine's own cost of
// reaching each component.
class Ticker final : public eng::Component {
 public:
  static void Describe(eng::Type<Ticker>& t) { t.Field("ticks", &Ticker::ticks).Field("link", &Ticker::link); }
  int ticks = 0;
  eng::Ref<eng::GameObject> link;

 protected:
  void OnUpdate() override { ++ticks; }
};

void BM_FrameOf10000Objects(benchmark::State& state) {
  eng::World world;
  // The names repeat: 10,000 objects share o0 to o99, a hundred of each.
  for (int i = 0; i < 10000; ++i) world.CreateObject("o" + std::to_string(i % 100))->AddComponent<Ticker>();
  // One untimed step, so that first-frame work stays out of the figure.
  world.Step();
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10000Objects)->Unit(benchmark::kMicrosecond);

void BM_Copy50ObjectTemplate(benchmark::State& state) {
  eng::World world;
  eng::GameObject* proto = world.CreatePrototype("boss");
  eng::GameObject* parent = proto;
  for (int i = 1; i < 50; ++i) {
    // Every fifth part hangs from the root and the others from the part before, giving short
    // chains: part5 to part9 is one, and part10 starts the next.
    eng::GameObject* child = world.CreateObject("part" + std::to_string(i), i % 5 == 0 ? proto : parent);
    // The link names the previous part even where the tree parent is the root: part5 links to
    // part4. Every link therefore points inside the template.
    child->AddComponent<Ticker>()->link.Reset(parent);
    parent = child;
  }
  for (auto _ : state) {
    eng::GameObject* copy = world.Instantiate(*proto);
    benchmark::DoNotOptimize(copy);
    // Removal runs with the clock stopped, so only Instantiate is timed and copies do not pile up
    // between iterations.
    state.PauseTiming();
    world.Destroy(copy);
    world.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Copy50ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
