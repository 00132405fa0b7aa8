// The long-play check keeps frames apart by what the game shows: in the shipped Level_37 the
// stall's shop on its gold tab (eleven rows) is another state than the same shop on its guns.
#include "app/boot.h"
#include "commands.h"
#include "engine/core/game_object.h"
#include "player/base_player.h"
#include "services/config_manager.h"
#include "shop/entrances/shop_open.h"
#include "shop/entrances/shop_ui_controller.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace playtest {
namespace {
namespace fs = std::filesystem;

TEST(PlayState, AShopsOpenTabIsPartOfTheState) {
  app::Settings s;
  s.scene = "Level_37";
  s.headless = true;
  s.contentRoots = {fs::path(HOUNDFALL_SOURCE_DIR) / "content", fs::path(HOUNDFALL_BUILT_CONTENT)};
  s.dataDir = fs::temp_directory_path() / ("houndfall-play-state-" + std::to_string(::getpid()));
  fs::remove_all(s.dataDir);
  {
    auto world = app::Boot(s);
    ASSERT_NE(world, nullptr);
    game::ConfigManager::Instance()->isPc = true;
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) world->Step();
    };
    frames(2);  // the scene loads
    auto* stall = world->FindObjectOfType<game::ShopOpen>();
    auto* hero = world->FindObjectOfType<game::BasePlayer>();
    ASSERT_TRUE(stall && hero);
    hero->transform().SetPosition(stall->transform().position());
    frames(30);
    const std::string playing = PlayState(*world);
    EXPECT_EQ(playing.find("shop tab"), std::string::npos) << playing;
    world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::E});
    frames(1);
    world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::E});
    frames(3);
    auto* shop = world->FindObjectOfType<game::ShopUIController>();
    ASSERT_NE(shop, nullptr);
    const std::string guns = PlayState(*world);
    EXPECT_NE(guns.find(" shop tab guns"), std::string::npos) << guns;
    shop->Button_Click_OpenGold();
    frames(1);
    const std::string gold = PlayState(*world);
    EXPECT_NE(gold.find(" shop tab gold"), std::string::npos) << gold;
    // The rest of the state is the same: the tab alone tells them apart.
    EXPECT_EQ(guns.substr(0, guns.find(" shop tab")), gold.substr(0, gold.find(" shop tab")));
    shop->Button_Click_CloseShop();
    frames(2);
    EXPECT_EQ(PlayState(*world).find("shop tab"), std::string::npos) << PlayState(*world);
  }
  fs::remove_all(s.dataDir);
}

}  // namespace
}  // namespace playtest
