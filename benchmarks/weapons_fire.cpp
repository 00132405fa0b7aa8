// One frame of a firefight: ten of the hero's guns, held on stands beside him, pulling their
// triggers every frame into a line of twenty walker-sized targets; the casts, tweens, pooled
// bullets, flashes and shells, and the bag written after every shot.
// needs: game_player
#include "engine/audio/audio_system.h"
#include "engine/content/pool.h"
#include "engine/content/project.h"
#include "engine/content/templates.h"
#include "engine/core/layers.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/data_folder.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "player/base_player.h"
#include "player/guns/base_gun.h"
#include "player/i_enemy.h"
#include "player/registrations.h"
#include "services/config_manager.h"
#include "services/game_settings.h"
#include "services/memery_manager.h"
#include "services/records/new_game.h"
#include "services/registrations.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int kGuns = 10, kTargets = 20;
constexpr float kFirstTargetX = 120, kTargetSpacing = 25;  ///< Units.
constexpr int kEndlessRounds = 1000000;

/// A walker-sized target that never dies, so every frame has something to hit.
class Target final : public eng::Component, public game::HitOnlyTarget {
 public:
  static void Describe(eng::Type<Target>&) {}
  void BeAttack(float attNum, eng::Vec2, float, int) override { taken += attNum; }
  float GetCurrentHealth() override { return 1; }  // alive
  float taken = 0;
};

std::unique_ptr<eng::World> BuildRange() {
  eng::Register<eng::Animator>();
  eng::Register<eng::AudioSource>();
  eng::Register<eng::SpriteRenderer>();
  eng::Register<eng::Light>();  // the hero's lamp
  eng::Register<Target>();
  game::RegisterServiceComponents();
  game::RegisterPlayerComponents();
  const auto data = std::filesystem::temp_directory_path() / "houndfall-bench-weapons";
  std::filesystem::remove_all(data);
  eng::DataFolder::Set(data);
  // The weapons' two sounds: the content build's when it has run, else the tests' stand-ins.
  const std::filesystem::path source(HOUNDFALL_SOURCE_DIR);
  eng::Resources::SetRoots({source / "content", source / "build/content", source / "tests/player/sounds"});
  eng::LoadProject();
  game::GameSettings::Load();

  auto world = std::make_unique<eng::World>();
  world->Service<eng::AudioSystem>().SetEffectsOn(false);
  eng::GameObject* floor = world->CreateObject("ground");
  floor->SetTag("ground");
  floor->SetLayer(eng::Layers::Index("ground"));
  floor->transform().SetPosition(eng::Vec2(0, -10));
  floor->AddComponent<eng::BoxCollider2D>()->size = {2000, 20};
  auto& templates = world->Service<eng::Templates>();
  eng::GameObject* hero = templates.Instantiate("prefabs/player/Player", eng::Vec3(-40, 0, 0), 0);
  hero->GetComponent<game::BasePlayer>()->isDebug = true;
  for (int i = 0; i < kTargets; ++i) {
    eng::GameObject* t = world->CreateObject("walker");
    t->SetTag("enemy");
    t->SetLayer(eng::Layers::Index("enemy"));
    t->transform().SetPosition(eng::Vec2(kFirstTargetX + kTargetSpacing * static_cast<float>(i), 0));
    auto* box = t->AddComponent<eng::BoxCollider2D>();
    box->size = {12, 28};
    box->offset = {0, 14};
    t->AddComponent<Target>();
  }
  // Guns 15 to 24, each with rounds that never run out, on stands at gun height, facing right.
  auto& save = game::MemeryManager::Instance().memeryData;
  for (int i = 0; i < kGuns; ++i) {
    const int id = 15 + i;
    game::Weapon_Gun gun = game::ConfigManager::Instance()->tables().FindGun(id);
    gun.Clip_Num.Set(kEndlessRounds);
    gun.CurClipNum.Set(kEndlessRounds);
    save.playerGuns->Set(std::to_string(id), gun);
    game::AddToBag(save, id * game::kAmmoIdFactor, kEndlessRounds);
    eng::GameObject* stand = world->CreateObject("stand");
    stand->transform().SetPosition(eng::Vec2(0, 4 + 2 * static_cast<float>(i)));
    stand->transform().SetLocalScale(eng::Vec3(-1, 1, 1));  // The hero's facing right.
    eng::GameObject* g = templates.Instantiate("gun_" + std::to_string(id), stand);
    g->transform().SetLocalPosition(eng::Vec3(0));
  }
  for (int i = 0; i < 30; ++i) world->Step();
  return world;
}

void BM_TenGunsIntoTwentyWalkers(benchmark::State& state) {
  auto world = BuildRange();
  const auto guns = world->FindObjectsOfType<game::BaseGun>();
  for (auto _ : state) {
    for (game::BaseGun* gun : guns) static_cast<game::IGun*>(gun)->Fire();
    world->Step();
  }
  float taken = 0;
  for (auto* t : world->FindObjectsOfType<Target>()) taken += t->taken;
  state.counters["guns"] = static_cast<double>(guns.size());
  state.counters["damage_per_frame"] = taken / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TenGunsIntoTwentyWalkers)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
