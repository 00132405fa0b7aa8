// One frame with coins about: 40 flying coins on their way to a far gold counter, and 40 dropped
// coins lying on the floor, each looking for the hero within its reach every frame.
// needs: game_enemies
#include "enemies/coins/coin_drop.h"
#include "enemies/coins/coin_fly.h"
#include "enemies/enemy_rewards.h"
#include "enemies_bench_world.h"
#include "engine/audio/audio_source.h"
#include "engine/content/pool.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kCoins = 40;
constexpr float kFarAway = 1e7f;  ///< Units to the gold counter: the coins never get there.
constexpr double kNeverFades = 1e9;  ///< Seconds.

std::unique_ptr<eng::World> BuildFloor() {
  eng::Register<eng::Rigidbody2D>();
  eng::Register<eng::BoxCollider2D>();
  eng::Register<eng::CircleCollider2D>();
  eng::Register<eng::AudioSource>();
  eng::Register<eng::SpriteRenderer>();
  eng::Register<eng::Light>();  // the hero's lamp
  // The coin sounds as the enemy tests keep them built (content/_sound holds only their recipes).
  auto world = bench::EnemiesWorld("houndfall-bench-coins", "tests/enemies/sounds");
  bench::AddFloor(*world, 4000);
  eng::GameObject* hud = world->CreateObject("MainUI");
  world->CreateObject("gold", world->CreateObject("money", hud))->transform().SetPosition(eng::Vec2(kFarAway, 0));
  return world;
}

void BM_FortyCoinsFlyingToTheGoldCounter(benchmark::State& state) {
  auto world = BuildFloor();
  auto& pool = world->Service<eng::Pool>();
  for (int i = 0; i < kCoins; ++i) pool.Spawn("coinFly", eng::Vec3(-10.0f * static_cast<float>(i), 0, 0));
  world->Step();
  for (auto _ : state) world->Step();
  state.counters["flying"] = static_cast<double>(world->FindObjectsOfType<game::CoinFly>().size());
}
BENCHMARK(BM_FortyCoinsFlyingToTheGoldCounter)->Unit(benchmark::kMicrosecond);

void BM_FortyCoinsLyingOnTheFloor(benchmark::State& state) {
  auto world = BuildFloor();
  for (int i = 0; i < kCoins; ++i) game::DropCoins(*world, {-400.0f + 20.0f * static_cast<float>(i), 10}, 1);
  for (game::CoinDrop* coin : world->FindObjectsOfType<game::CoinDrop>()) coin->liveTime = kNeverFades;
  for (int i = 0; i < 180; ++i) world->Step();  // thrown out, fallen and settled
  for (auto _ : state) world->Step();
  state.counters["lying"] = static_cast<double>(world->FindObjectsOfType<game::CoinDrop>().size());
}
BENCHMARK(BM_FortyCoinsLyingOnTheFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
