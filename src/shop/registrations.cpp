// Every component content may place from the shop folder.
#include "shop/registrations.h"

#include "engine/core/reflection.h"
#include "shop/backpack/back_pack_image_controller.h"
#include "shop/backpack/back_pack_ui_manager.h"
#include "shop/backpack/backpack_button_controller.h"
#include "shop/backpack/dialog_window.h"
#include "shop/backpack/player_bag_item.h"
#include "shop/backpack/selected_item_container.h"
#include "shop/entrances/machine_shop.h"
#include "shop/entrances/machine_shop_time.h"
#include "shop/entrances/shop_button.h"
#include "shop/entrances/shop_manager.h"
#include "shop/entrances/shop_open.h"
#include "shop/entrances/shop_ui_controller.h"
#include "shop/rows/shop_item_ui.h"

namespace game {

// Registers the shop folder's components with the engine's reflection, so that content can place
// them and bind the fields and actions their Describe functions list. A new component needs its
// line here as well as its Describe.
void RegisterShopComponents() {
  eng::Register<BackPackUIManager>();
  eng::Register<BackpackButtonController>();
  eng::Register<PlayerBagItem>();
  eng::Register<DialogWindow>();
  eng::Register<BackPackImageController>();
  eng::Register<SelectedItemContainer>();
  eng::Register<ShopItemUI>();
  // BaseShopOpen has no line of its own: ShowStory is pure virtual, so it cannot be instantiated,
  // and its two kinds name it as their base in Describe.
  eng::Register<ShopOpen>();
  eng::Register<BlackShopOpen>();
  eng::Register<ShopManager>();
  eng::Register<ShopUIController>();
  eng::Register<ShopButton>();
  eng::Register<MachineShop>();
  eng::Register<MachineShopAll>();
  eng::Register<MachineShopTime>();
}

}  // namespace game
