// Windows and tips opened and closed many times in a real level leave no UI behind: the objects
// the layout walks each frame stay as many as before (a stall's key pressed again while its panel
// is up used to stack panel on panel, and play grew slower with every one).
#include "level_scene_fixture.h"

#include "engine/content/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "services/builder_manager.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/item_manager.h"
#include "services/player_bag_manager.h"
#include "shop/backpack/backpack_button_controller.h"
#include "shop/entrances/shop_manager.h"
#include "shop/entrances/shop_open.h"
#include "shop/entrances/shop_ui_controller.h"
#include "story/missions/mission_layer.h"
#include "player/base_player.h"
#include "ui/pause_layer.h"
#include "ui/tip_canvas.h"
#include "ui/ui_controller.h"

#include <functional>

namespace game::testing {
namespace {

class WindowsTest : public LevelSceneTest {
 protected:
  /// Active objects under the canvases the UI lays out and draws.
  int UiNodes() {
    std::function<int(const eng::GameObject&)> count = [&](const eng::GameObject& o) {
      if (!o.activeInHierarchy()) return 0;
      int n = 1;
      for (const auto& child : o.children()) n += count(*child);
      return n;
    };
    int n = 0;
    for (eng::ui::Canvas* canvas : world->Service<eng::ui::UiSystem>().canvases()) n += count(canvas->gameObject());
    return n;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Step();
  }
  void PressE() {
    world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::E});
    Frames(1);
    world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::E});
    Frames(2);
  }
  template <class Window>
  Window* Open() {
    Frames(2);
    auto* w = world->FindObjectOfType<Window>();
    EXPECT_NE(w, nullptr);
    EXPECT_EQ(world->FindObjectsOfType<Window>().size(), 1u) << "one window at a time";
    return w;
  }
};

TEST_F(WindowsTest, OpeningAndClosingEveryWindowAndTipManyTimesLeavesTheUiAsItWas) {
  ConfigManager::Instance()->isPc = true;
  // The hall's side mission held already: its tip, which goes by itself, is no window of this test.
  MemeryManager::Instance().UpdateSysMission(SysMission{54, 0});
  Load("Level_37");
  if (HasFatalFailure()) return;
  auto* stall = world->FindObjectOfType<ShopOpen>();
  auto* hud = world->FindObjectOfType<UIController>();
  auto* hero = world->FindObjectOfType<BasePlayer>();
  ASSERT_TRUE(stall && hud && hero);
  hero->transform().SetPosition(stall->transform().position());
  Frames(30);
  ASSERT_TRUE(stall->CheckReachOpenArea());
  const int before = UiNodes();
  ASSERT_GT(before, 0);
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    // The stall's panel, its key pressed three times while it is up.
    for (int press = 0; press < 3; ++press) PressE();
    if (auto* shop = Open<ShopUIController>()) shop->CloseShop();
    Frames(2);
    hud->PauseClick();
    if (auto* pause = Open<PauseLayer>()) pause->GoOnClick();
    Frames(2);
    hud->OpenBackPack();
    if (auto* bag = Open<BackpackButtonController>()) bag->CloseBackPack();
    Frames(2);
    hud->OpenMission();
    if (auto* book = Open<MissionLayer>()) book->GoOnClick();
    // A floating tip rises and goes.
    eng::GameObject* tip = world->Service<eng::Templates>().Instantiate("ui/tipCanvas", hero->transform().position(), 0);
    ASSERT_NE(tip, nullptr);
    tip->GetComponent<TipCanvas>()->ShowTip(tip->transform().position(), "-10", eng::Color::White(), 10, 0.5f, true, 10);
    Frames(3 * 60);
    if (HasFailure()) return;
  }
  EXPECT_EQ(world->timeScale(), 1.0f);
  EXPECT_EQ(UiNodes(), before);
}

// The shops ask for these managers; the shipped template of the start-up guard holds them all, so
// none is made on its own along the way.
class ManagersTemplateTest : public TestWorld {};

TEST_F(ManagersTemplateTest, TheStartUpGuardsTemplateHoldsEveryManagerTheShopsAskFor) {
  eng::log::Capture log;
  eng::GameObject* guard = world->CreateObject("guard");
  guard->SetActive(false);
  guard->AddComponent<BuilderManager>()->managerPrefab.path = "GameManagers";
  guard->SetActive(true);
  world->Step();
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_NE(ItemManager::Existing(), nullptr);
  EXPECT_NE(PlayerBagManager::Existing(), nullptr);
  EXPECT_NE(ShopManager::Existing(), nullptr);
  ItemManager::Instance();
  PlayerBagManager::Instance();
  ShopManager::Instance();
  EXPECT_FALSE(log.Contains("made one on its own")) << log.lines;
}

}  // namespace
}  // namespace game::testing
