// The shop entrance's reach, keys and panel.
#include "shop/entrances/base_shop_open.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "shop/entrances/shop_ui_controller.h"
#include "story/game_dialog.h"
#include "story/story_language.h"

namespace game {

void BaseShopOpen::Describe(eng::Type<BaseShopOpen>& type) {
  type.Field("shopPrefb", &BaseShopOpen::shopPrefb)
      .Field("touchButton", &BaseShopOpen::touchButton)
      .Action("OpenShopPanel", &BaseShopOpen::OpenShopPanel)
      .Action("OpenShop", &BaseShopOpen::OpenShop);
}

void BaseShopOpen::OnUpdate() {
  if (ConfigManager::Instance()->isPc) {
    if (touchButton && touchButton->activeSelf()) touchButton->SetActive(false);
    PcCheck();
  } else if (touchButton) {
    const bool inReach = CheckReachOpenArea();
    if (touchButton->activeSelf() != inReach) touchButton->SetActive(inReach);
  }
}

void BaseShopOpen::PcCheck() {
  if (CheckReachOpenArea() && world().input().GetKeyDown(eng::Key::E) && !ShowStory()) OpenShop();
}

void BaseShopOpen::OpenShopPanel() {
  if (!ConfigManager::Instance()->isPc && CheckReachOpenArea() && !ShowStory()) OpenShop();
}

bool BaseShopOpen::CheckReachOpenArea() {
  const eng::Vec3 at = transform().position();
  return eng::Physics2D::Of(world()).OverlapArea({at.x - kReachHalfWidth, at.y + kReachHalfHeight},
                                                 {at.x + kReachHalfWidth, at.y - kReachHalfHeight},
                                                 eng::Layers::Mask({"player"})) != nullptr;
}

void BaseShopOpen::OpenShop() {
  if (shopPrefb.empty()) return;
  // E pressed again while the panel is up (the stall stays in reach) opens no second one.
  if (panel_ && !panel_->isDestroyPending()) return;
  // The panel is a screen canvas of its own: it already sits on the camera's view.
  eng::GameObject* panel = world().Service<eng::Templates>().Instantiate(shopPrefb.path);
  if (!panel) return;
  panel_.Reset(panel);
  if (auto* shop = panel->GetComponent<ShopUIController>()) shop->ShopId = kEntranceShop;
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
}

void BaseShopOpen::PlayStory(const std::string& text, bool openAfter) {
  // The box pauses the game itself; one that cannot open leaves nothing paused and the shop
  // still opens when it should.
  eng::Ref<BaseShopOpen> self(this);
  OpenStory(LoadStoryText(text), [self, openAfter] {
    if (self && openAfter) self->OpenShop();
  });
}

}  // namespace game
