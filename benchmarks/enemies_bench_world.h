// The set-up the enemy benchmarks share, so that each file shows only what it puts in the world
// and measures: the game's content and settings from the source tree, saves into a fresh folder
// of the benchmark's own (no earlier run's progress changes the frame), and the sound effects off
// (their mixing belongs to the audio benchmarks).
#pragma once

#include "enemies/registrations.h"
#include "engine/audio/audio_system.h"
#include "engine/content/project.h"
#include "engine/core/layers.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/data_folder.h"
#include "player/registrations.h"
#include "services/game_settings.h"
#include "services/registrations.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace bench {

/// Call after registering the engine components the benchmark's content needs. `extraRoot`, a
/// folder below the source tree, is searched for content after content/.
inline std::unique_ptr<eng::World> EnemiesWorld(const char* dataFolder, const char* extraRoot = nullptr) {
  game::RegisterServiceComponents();
  game::RegisterPlayerComponents();
  game::RegisterEnemiesComponents();
  const auto data = std::filesystem::temp_directory_path() / dataFolder;
  std::filesystem::remove_all(data);
  eng::DataFolder::Set(data);
  const std::filesystem::path source(HOUNDFALL_SOURCE_DIR);
  std::vector<std::filesystem::path> roots{source / "content", std::filesystem::path(HOUNDFALL_BUILD_DIR) / "content"};
  if (extraRoot) roots.push_back(source / extraRoot);
  eng::Resources::SetRoots(std::move(roots));
  eng::LoadProject();
  game::GameSettings::Load();

  auto world = std::make_unique<eng::World>();
  world->Service<eng::AudioSystem>().SetEffectsOn(false);
  return world;
}

/// A floor of the layer "ground" `width` units wide, its top at y 0.
inline void AddFloor(eng::World& world, float width) {
  eng::GameObject* floor = world.CreateObject("ground");
  floor->SetLayer(eng::Layers::Index("ground"));
  floor->transform().SetPosition(eng::Vec2(0, -10));
  floor->AddComponent<eng::BoxCollider2D>()->size = {width, 20};
}

}  // namespace bench
