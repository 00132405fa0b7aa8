// Opening the backpack window on a bag of 200 entries: the window from its template, every bag
// row filled and copied, the recipes and the strip, through its first frame.
// needs: game_shop
#include "app/registrations.h"
#include "engine/content/project.h"
#include "engine/content/templates.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "services/config_manager.h"
#include "services/game_settings.h"
#include "services/memery_manager.h"
#include "shop/backpack/back_pack_ui_manager.h"
#include "shop/backpack/backpack_button_controller.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int kBagEntries = 200;

/// The shipped item table grown to 200 records (copies of its materials under new ids), and a
/// bag holding one entry of each.
void FillBag(game::MemeryData& data) {
  game::ConfigTables tables = game::ConfigManager::Instance()->tables();
  const game::Item material = *tables.FindItem(150);
  for (int id = 10000; static_cast<int>(tables.Items.size()) < kBagEntries; ++id) {
    game::Item copy = material;
    copy.Item_Id = id;
    tables.Items.push_back(copy);
  }
  data.playerBag.emplace();
  for (const game::Item& item : tables.Items) {
    game::PlayerBagItemSave entry(&item);
    entry.Qty.Set(1 + item.Item_Id % 20);
    data.playerBag->Set(std::to_string(item.Item_Id), entry);
  }
  game::ConfigManager::Instance()->ReplaceTables(std::move(tables));
}

void BM_OpenBackpackWith200Entries(benchmark::State& state) {
  app::RegisterComponents();
  eng::DataFolder::Set(std::filesystem::temp_directory_path() / "houndfall-bench-backpack");
  eng::Resources::SetRoots({std::filesystem::path(HOUNDFALL_SOURCE_DIR) / "content",
                            std::filesystem::path(HOUNDFALL_BUILD_DIR) / "content"});
  game::GameSettings::Load();
  eng::LoadProject();
  auto world = std::make_unique<eng::World>();
  FillBag(game::MemeryManager::Instance().memeryData);
  world->Service<eng::Templates>().Load("shop/BackPack");
  for (auto _ : state) {
    eng::GameObject* root = world->Service<eng::Templates>().Instantiate("shop/BackPack");
    world->Step();  // Its start: the bag, the recipes and the strip, then the layout.
    state.PauseTiming();
    root->GetComponent<game::BackpackButtonController>()->CloseBackPack();
    world->Step();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kBagEntries);
}

}  // namespace

BENCHMARK(BM_OpenBackpackWith200Entries)->Unit(benchmark::kMillisecond);
