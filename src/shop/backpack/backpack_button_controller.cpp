// Opening and closing the backpack window.
#include "shop/backpack/backpack_button_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/game_manager.h"
#include "shop/backpack/back_pack_ui_manager.h"
#include "shop/backpack/shop_room_finger.h"
#include "shop/shop_common.h"
#include "ui/ui_controller.h"

namespace game {

// Lets an opener set up the window component found on `Backpack` and runs the closing sequence.
// The setters reach that component through Window() and do nothing when it is null. OnStart finds
// the HUD, keeps it in `mainUi` and hides it, and CloseBackPack uses the same reference to show it
// again.
void BackpackButtonController::Describe(eng::Type<BackpackButtonController>& type) {
  type.Implements<IHudWindow, IBackpackWindow, IGuideBackpackWindow, IShopWindow>();
  type.Field("Backpack", &BackpackButtonController::Backpack).Action("CloseBackPack", &BackpackButtonController::CloseBackPack);
}

BackPackUIManager* BackpackButtonController::Window() const {
  return Backpack ? Backpack->GetComponent<BackPackUIManager>() : nullptr;
}

void BackpackButtonController::OpenOwnItems() {
  if (BackPackUIManager* window = Window()) window->_openType = BackPackUIManager::OpenType::OutShop;
}

void BackpackButtonController::OpenShop(int shopType) {
  if (BackPackUIManager* window = Window()) {
    window->_openType = BackPackUIManager::OpenType::InShop;
    window->_shopType = shopType;
  }
}

// Writes only `guideType`; whether the window is a shop, and which one, is set by the other two
// setters.
void BackpackButtonController::SetGuideType(int guide) {
  if (BackPackUIManager* window = Window()) window->guideType = guide;
}

void BackpackButtonController::OnStart() {
  if (auto* hud = world().FindObjectOfType<UIController>()) {
    mainUi = eng::Ref<eng::GameObject>(&hud->gameObject());
    mainUi->SetActive(false);
  }
}

void BackpackButtonController::CloseBackPack() {
  world().SetTimeScale(1);
  if (mainUi) mainUi->SetActive(true);
  // A copy: the callback may open another window, and this one is about to go.
  if (std::function<void()> close = callAction) close();
  world().Destroy(&gameObject());
  PlayClick();
  const auto rooms = world().FindObjectsOfType<IShopRoomFinger>();
  for (IShopRoomFinger* room : rooms) room->ShowTipFingerImage();
  // The game resumes here only when the world has no shop room. With at least one room, the rooms
  // show their finger picture and ResumeGame is not called.
  if (rooms.empty())
    if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
}

}  // namespace game
