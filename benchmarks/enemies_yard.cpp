// One frame of a yard under siege: 60 pooled walkers of several kinds chasing the hero (who
// takes no damage) on a long floor, striking when they reach him; their clips, casts and bodies.
// needs: game_enemies
#include "enemies/registrations.h"
#include "enemies/walkers/walkers.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/content/pool.h"
#include "engine/content/project.h"
#include "engine/content/templates.h"
#include "engine/core/layers.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/data_folder.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "player/base_player.h"
#include "player/registrations.h"
#include "services/game_settings.h"
#include "services/registrations.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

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
  eng::Register<eng::ParticleSystem>();
  game::RegisterServiceComponents();
  game::RegisterPlayerComponents();
  game::RegisterEnemiesComponents();
  const auto data = std::filesystem::temp_directory_path() / "houndfall-bench-enemies";
  std::filesystem::remove_all(data);
  eng::DataFolder::Set(data);
  eng::Resources::SetRoots({std::filesystem::path(HOUNDFALL_SOURCE_DIR) / "content"});
  eng::LoadProject();
  game::GameSettings::Load();

  auto world = std::make_unique<eng::World>();
  world->Service<eng::AudioSystem>().SetEffectsOn(false);
  eng::GameObject* floor = world->CreateObject("ground");
  floor->SetLayer(eng::Layers::Index("ground"));
  floor->transform().SetPosition(eng::Vec2(0, -10));
  floor->AddComponent<eng::BoxCollider2D>()->size = {kFloorWidth, 20};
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
