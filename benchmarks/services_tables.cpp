// What the game's services cost: loading every configuration table, and writing one save.
// needs: game_services
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "services/config_manager.h"
#include "services/game_settings.h"
#include "services/memery_manager.h"
#include "services/records/new_game.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

void UseShippedContent() {
  eng::Resources::SetRoots({fs::path(HOUNDFALL_SOURCE_DIR) / "content"});
  game::GameSettings::Load();
}

void BM_LoadEveryTable(benchmark::State& state) {
  UseShippedContent();
  for (auto _ : state) {
    // Tables and errors start empty in every pass, so no pass sees the rows or messages of the one
    // before. Building and freeing them is part of the time measured.
    game::ConfigTables tables;
    std::vector<std::string> errors;
    game::LoadConfigTables(true, tables, errors);
    // Makes the loaded rows count as used, so the optimiser cannot treat the load as dead work.
    benchmark::DoNotOptimize(tables.Items.data());
    if (!errors.empty()) state.SkipWithError(errors.front().c_str());
  }
}
BENCHMARK(BM_LoadEveryTable)->Unit(benchmark::kMicrosecond);

void BM_WriteOneSave(benchmark::State& state) {
  UseShippedContent();
  // The process id keeps two runs at the same time from writing into, or deleting, each other's
  // folder.
  const fs::path dir = fs::temp_directory_path() / ("houndfall-bench-save-" + std::to_string(::getpid()));
  eng::DataFolder::Set(dir);
  {
    // The inner block ends the world before the folder is removed below.
    eng::World world;
    game::MemeryManager& saves = game::MemeryManager::Instance();
    saves.ResetMemeryData();
    for (auto _ : state)
      if (!saves.SaveMemeryData()) state.SkipWithError("the save was not written");
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_WriteOneSave)->Unit(benchmark::kMicrosecond);

}  // namespace
