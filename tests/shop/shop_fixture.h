// The real hero in a tiny world with the shop's windows from their shipped templates, and small
// tables of the test's own where a case needs exact prices or shop lists.
#pragma once

#include "../mechanisms/level_fixture.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "shop/backpack/back_pack_ui_manager.h"
#include "shop/backpack/backpack_button_controller.h"
#include "shop/registrations.h"
#include "shop/rows/shop_item_ui.h"
#include "story/registrations.h"

#include <string>
#include <vector>

namespace game::testing {

class ShopTest : public LevelPieceTest {
 protected:
  void SetUp() override {
    LevelPieceTest::SetUp();
    if (HasFatalFailure()) return;
    eng::Resources::SetRoots({fs::path(HOUNDFALL_SOURCE_DIR) / "tests/player/fixture",
                              fs::path(HOUNDFALL_SOURCE_DIR) / "content", fs::path(HOUNDFALL_BUILT_CONTENT)});
    RegisterStoryComponents();
    RegisterShopComponents();
    eng::Preferences::SetString("curLan", "en");
    world->CreateObject("GameManager")->AddComponent<GameManager>();
  }

  /// The backpack window from its shipped template, opened as `open` on shop `shopType`.
  BackPackUIManager* Open(BackPackUIManager::OpenType open, int shopType = 0, int guide = 0) {
    eng::GameObject* root = world->Service<eng::Templates>().Instantiate("shop/BackPack");
    if (!root) return nullptr;
    controller = root->GetComponent<BackpackButtonController>();
    BackPackUIManager* window = controller->Window();
    window->_openType = open;
    window->_shopType = shopType;
    window->guideType = guide;
    Frames(3);
    return window;
  }
  static std::vector<int> Ids(const BackPackUIManager& window) {
    std::vector<int> ids;
    for (ShopItemUI* row : window.StripRows()) ids.push_back(row->Item_Id);
    return ids;
  }
  static ShopItemUI* Row(const BackPackUIManager& window, int id) {
    for (ShopItemUI* row : window.StripRows())
      if (row->Item_Id == id) return row;
    return nullptr;
  }
  /// Replaces the tables with JSON texts of the test's own (empty: keep the shipped one).
  void UseTables(const std::string& items, const std::string& shop, const std::string& prices) {
    ConfigTables tables = ConfigManager::Instance()->tables();
    std::string error;
    if (!items.empty()) {
      ASSERT_TRUE(tables.Parse("items", items, &error)) << error;
    }
    if (!shop.empty()) {
      ASSERT_TRUE(tables.Parse("shop_item", shop, &error)) << error;
    }
    if (!prices.empty()) {
      ASSERT_TRUE(tables.Parse("weapon_attribute", prices, &error)) << error;
    }
    ConfigManager::Instance()->ReplaceTables(std::move(tables));
  }
  void SetBag(int id, int qty) {
    auto& bag = Data().playerBag;
    if (!bag) bag.emplace();
    PlayerBagItemSave entry;
    entry.Item_Id = id;
    entry.Qty.Set(qty);
    bag->Set(std::to_string(id), entry);
  }
  int Bag(int id) {
    const PlayerBagItemSave* e = Data().playerBag ? Data().playerBag->Find(std::to_string(id)) : nullptr;
    return e ? e->Qty.Get() : -1;
  }
  MemeryPlayer& Money() {
    auto& p = Data().player;
    if (!p) p.emplace();
    return *p;
  }

  BackpackButtonController* controller = nullptr;
};

}  // namespace game::testing
