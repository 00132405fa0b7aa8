// One frame of a yard under siege: 60 pooled walkers of several kinds chasing the hero (who
// takes no damage) on a long floor, striking when they reach him; their clips, casts and bodies.
// needs: game_enemies
#include "enemies/walkers/walkers.h"
#include "enemies_bench_world.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "player/base_player.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kSpacing = 30;      ///< Units between walkers at the start.
constexpr float kFloorWidth = 4000;  ///< Units.
const char* const kKinds[] = {"MutatedManEnemy", "NurseEnemy", "WolfEnemy", "MaleEnemy", "PickEnemy", "MouseEnemy"};

std::unique_ptr<eng::World> BuildYard(int walkers) {
  eng::Register<eng::Rigidbody2D>();
  eng::Register<eng::BoxCollider2D>();
  eng::Register<eng::Animator>();
  eng::Register<eng::AudioSource>();
  eng::Register<eng::SpriteRenderer>();
  eng::Register<eng::Light>();  // the hero's lamp
  eng::Register<eng::ParticleSystem>();
  auto world = bench::EnemiesWorld("houndfall-bench-enemies");
  bench::AddFloor(*world, kFloorWidth);
  eng::GameObject* hero = world->Service<eng::Templates>().Instantiate("prefabs/player/Player", eng::Vec3(0, 0, 0), 0);
  hero->GetComponent<game::BasePlayer>()->isDebug = true;
  auto& pool = world->Service<eng::Pool>();
  for (int i = 0; i < walkers; ++i) {
    const float side = i % 2 ? 1.0f : -1.0f;
    const float x = side * (60 + kSpacing * static_cast<float>(i / 2));
    pool.Spawn(kKinds[i % std::size(kKinds)], eng::Vec3(x, 0, 0));
  }
  for (int i = 0; i < 60; ++i) world->Step();  // settle: clips bound, first swings under way
  return world;
}

/// The argument is the number of walkers; 0 gives the frame of the hero and floor alone.
void BM_YardWithWalkersChasingTheHero(benchmark::State& state) {
  auto world = BuildYard(static_cast<int>(state.range(0)));
  for (auto _ : state) world->Step();
  state.counters["walkers"] = static_cast<double>(world->FindObjectsOfType<game::WalkerEnemy>().size());
}
BENCHMARK(BM_YardWithWalkersChasingTheHero)->Arg(0)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
