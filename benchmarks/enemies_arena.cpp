// One frame of the full enemy arena (every box has sent its kind, beside the placed ones) with 100
// mixed enemies of the roster (soldiers, gunners, critters, bugs, frogs, flyers) about the hero, who
// takes no damage: their casts, bullets, clips and bodies.
// needs: game_app
#include "app/registrations.h"
#include "enemies/spawners/pos_spawner.h"
#include "enemies_bench_world.h"
#include "engine/core/log.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/pool.h"
#include "engine/content/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "player/base_player.h"
#include "player/i_enemy.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr float kSpacing = 16;  ///< Units between enemies at the start.
constexpr float kFlyHeight = 90;  ///< Units above the floor where the flyers start.
const char* const kGround[] = {"SoldierEnemy", "GodEnemy",   "FemalePoliceEnemy", "MercenaryEnemy", "MercenaryEnemy2",
                               "MercenaryEnemy3", "SnakeEnemy", "ExplodeEnemy",     "smallbug",       "SmallForgEnemy",
                               "FrogEnemy",    "BatEnemy"};
const char* const kAir[] = {"FlyEnemy", "FlyBatEnemy", "FlyBomb"};

/// The arena as it plays: a level with its HUD and script, so every folder's components are
/// known and the built pictures are found, with every box's kind sent at once instead of as the
/// hero comes. Null, with the reason, when it does not load cleanly or a box sends nothing.
std::unique_ptr<eng::World> BuildArena(int enemies, std::string& why) {
  app::RegisterComponents();
  auto world = bench::EnemiesWorld("houndfall-bench-arena");
  eng::Resources::SetRoots({std::filesystem::path(HOUNDFALL_SOURCE_DIR) / "content",
                            std::filesystem::path(HOUNDFALL_BUILD_DIR) / "content"});
  const int errorsBefore = eng::log::ErrorCount();
  std::vector<std::string> errors;
  if (!world->Service<eng::Scenes>().LoadNow("EnemyArena", &errors) || eng::log::ErrorCount() != errorsBefore) {
    why = errors.empty() ? "the arena logged errors while loading" : errors.front();
    return nullptr;
  }
  if (auto* hero = world->FindObjectOfType<game::BasePlayer>()) {
    hero->isDebug = true;
    hero->transform().SetPosition(eng::Vec2(0, 0));  // mid-arena, between the range and the yard, in no box
  }
  for (game::PosSpawner* box : world->FindObjectsOfType<game::PosSpawner>()) {
    for (int i = 0; i < box->totalNum; ++i) box->BuilderEnemy();
    if (box->CheckEnemyNum() < box->totalNum) {
      why = "the box '" + box->gameObject().name() + "' sent nothing";
      return nullptr;
    }
  }
  auto& pool = world->Service<eng::Pool>();
  for (int i = 0; i < enemies; ++i) {
    const float side = i % 2 ? 1.0f : -1.0f;
    const float x = side * (40 + kSpacing * static_cast<float>(i / 2));
    const bool flyer = i % 5 == 4;
    pool.Spawn(flyer ? kAir[i % std::size(kAir)] : kGround[i % std::size(kGround)],
               eng::Vec3(x, flyer ? kFlyHeight : 0, 0));
  }
  for (int i = 0; i < 60; ++i) world->Step();  // settle: clips bound, the first shots under way
  return world;
}

/// The argument is the number of enemies added to the arena's own; 0 gives the full arena alone.
void BM_ArenaWithMixedEnemies(benchmark::State& state) {
  std::string why;
  auto world = BuildArena(static_cast<int>(state.range(0)), why);
  if (!world) {
    // A figure of an arena that did not load would measure nothing: fail the run instead.
    std::fprintf(stderr, "the arena did not load: %s\n", why.c_str());
    std::exit(1);
  }
  for (auto _ : state) world->Step();
  state.counters["enemies"] = static_cast<double>(world->FindObjectsOfType<game::IEnemy>().size());
}
BENCHMARK(BM_ArenaWithMixedEnemies)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
