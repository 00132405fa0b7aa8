// The shop button.
#include "shop/entrances/shop_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

// Shows the Shop object on a pointer click and hides it through CloseShop, an action that content
// can bind. With Shop unset, neither changes the scene.
void ShopButton::Describe(eng::Type<ShopButton>& type) {
  type.Implements<eng::ui::IPointerClickHandler>();
  type.Field("Shop", &ShopButton::Shop).Action("CloseShop", &ShopButton::CloseShop);
}

void ShopButton::OnCreate() { eng::log::Info("Start button"); }

void ShopButton::OnPointerClick(const eng::ui::PointerEvent&) {
  if (Shop) Shop->SetActive(true);
  eng::log::Info("shop open");
}

void ShopButton::CloseShop() {
  if (Shop) Shop->SetActive(false);
}

}  // namespace game
