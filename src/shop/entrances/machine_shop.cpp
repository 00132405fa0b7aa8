// Opening and closing a vending machine's shop.
#include "shop/entrances/machine_shop.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/game_manager.h"
#include "shop/backpack/back_pack_ui_manager.h"
#include "shop/backpack/backpack_button_controller.h"

namespace game {

// Pauses the game when the use bar completes, creates the shop window and gives it a callback that
// starts the game again. PickUpProp goes straight on to PickUpOver, and ResumeGame undoes the
// pause, whether the window calls it on closing or PickUpOver calls it because no window came up.
void MachineShop::Describe(eng::Type<MachineShop>& type) {
  type.Base<BaseProp>().Field("shopPrefb", &MachineShop::shopPrefb).Action("ResumeGame", &MachineShop::ResumeGame);
}

int MachineShop::ShopType() const { return BackPackUIManager::kLevelShop; }
int MachineShopAll::ShopType() const { return BackPackUIManager::kAllGoods; }

void MachineShop::PickUpProp() { PickUpOver(); }

void MachineShop::PickUpOver() {
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
  world().SetTimeScale(0);
  isOpened = false;
  if (openBar) openBar->isOpened = false;
  // An empty path, a failed instantiation, a missing controller and a missing window each end as a
  // null window, so the one test below covers them.
  eng::GameObject* root = shopPrefb.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(shopPrefb.path);
  auto* controller = root ? root->GetComponent<BackpackButtonController>() : nullptr;
  BackPackUIManager* window = controller ? controller->Window() : nullptr;
  if (!window) {
    // Without a window nothing would start the game again.
    eng::log::Error("{}: the shop window \"{}\" has no BackpackButtonController with a window", Path(), shopPrefb.path);
    ResumeGame();
    return;
  }
  window->_openType = BackPackUIManager::OpenType::InShop;
  window->_shopType = ShopType();
  // The callback holds a Ref and tests it, because the window can outlive the machine.
  eng::Ref<MachineShop> self(this);
  controller->callAction = [self] {
    if (self) self->ResumeGame();
  };
}

void MachineShop::ResumeGame() {
  // Sets the scale to 1 outright; a different scale from before the pause is not restored.
  world().SetTimeScale(1);
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
  isOpened = false;
  if (openBar) {
    openBar->isOpened = false;
    if (openBar->bar) openBar->bar->SetActive(true);
  }
}

}  // namespace game
