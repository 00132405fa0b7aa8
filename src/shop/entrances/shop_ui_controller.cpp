// The second shop panel.
#include "shop/entrances/shop_ui_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "shop/entrances/shop_manager.h"
#include "shop/rows/shop_item_ui.h"
#include "shop/shop_common.h"

namespace game {
namespace {
// Runs the second shop panel. OnStart has the shared catalogue sort the records of ShopId into
// lists, hooks up selections and gold events, and shows the guns tab. A tab button turns its list
// into ids and hands them to List, which replaces the rows with copies of ShopItemObj. ShopId has
// to be set before OnStart, as the catalogue is filled only there.
constexpr int kTitleChild = 1, kMessageChild = 2;

/// The rows' strip back at its start (x 0), its coast stopped: a new tab's rows begin at their
/// first one, not where the last tab's strip was scrolled to.
void RewindStrip(eng::GameObject& strip) {
  // The ScrollRect sits on the strip's parent. It is stopped first, as leftover scrolling speed
  // could move the strip off its start again.
  if (eng::GameObject* view = strip.parent())
    if (auto* scroll = view->GetComponent<eng::ui::ScrollRect>()) scroll->StopMovement();
  if (auto* rect = strip.GetComponent<eng::ui::RectTransform>()) {
    // Only x is reset; the strip keeps its own y.
    eng::Vec2 at = rect->anchoredPosition();
    at.x = 0;
    rect->SetAnchoredPosition(at);
  }
}

// Keeps table order and duplicates; a row is given just the id.
std::vector<int> IdsOf(const std::vector<ShopItem>& records) {
  std::vector<int> ids;
  for (const ShopItem& r : records) ids.push_back(r.Item_Id);
  return ids;
}
}  // namespace

void ShopUIController::Describe(eng::Type<ShopUIController>& type) {
  type.Field("Gold_Num", &ShopUIController::Gold_Num)
      .Field("Diamond_Num", &ShopUIController::Diamond_Num)
      .Field("ShopId", &ShopUIController::ShopId)
      .Field("Dialog", &ShopUIController::Dialog)
      .Field("ItemContainer", &ShopUIController::ItemContainer)
      .Field("ShopItemObj", &ShopUIController::ShopItemObj)
      .Action("LoadData", &ShopUIController::LoadData)
      .Action("Button_Click_Guns", &ShopUIController::Button_Click_Guns)
      .Action("Button_Click_Bombs", &ShopUIController::Button_Click_Bombs)
      .Action("Button_Click_Ammors", &ShopUIController::Button_Click_Ammors)
      .Action("Button_Click_OpenGold", &ShopUIController::Button_Click_OpenGold)
      .Action("Button_Click_OpenDiamond", &ShopUIController::Button_Click_OpenDiamond)
      .Action("ClearContainer", &ShopUIController::ClearContainer)
      .Action("OpenDialog_Purchase_NoMoney", &ShopUIController::OpenDialog_Purchase_NoMoney)
      .Action("OpenDialog_Purchase_Success", &ShopUIController::OpenDialog_Purchase_Success)
      .Action("CloseDialog", &ShopUIController::CloseDialog)
      .Action("CloseShop", &ShopUIController::CloseShop)
      .Action("Button_Click_CloseShop", &ShopUIController::Button_Click_CloseShop);
}

void ShopUIController::OnStart() {
  ShopManager* catalogue = ShopManager::Instance();
  // Called for its side effect: the returned copy is dropped, and the tabs read the Guns, Bombs
  // and Ammors lists it fills.
  catalogue->ListAllItems(ShopId);
  eng::Ref<ShopUIController> self(this);
  // SelectItem works from a copy of the handler list, so this one can still be called just after
  // OnDestroy removed it. The Ref test covers that.
  selectHandler_ = catalogue->AddOnItemSelected([self](const WeaponAttribute& a, const std::string& t, const std::string& p) {
    if (self) self->Instance_OnItemSelected(a, t, p);
  });
  EventService::Instance().GetEvent<UIGoldEvent>().Subscribe(this, &ShopUIController::RefreshMoney);
  LoadData();
}

void ShopUIController::OnDestroy() {
  // The catalogue may already be gone when the panel is destroyed, hence Existing and the null
  // test.
  if (ShopManager* catalogue = ShopManager::Existing()) catalogue->RemoveOnItemSelected(selectHandler_);
}

void ShopUIController::LoadData() {
  RefreshMoney();
  // Goes through the button's own function, so opening the panel also plays the click.
  Button_Click_Guns();
}

void ShopUIController::RefreshMoney() {
  const MemeryPlayer& player = SavedPlayer();
  UpdatePlayerMoneyUI(player.Gold.Get(), player.diamond);
}

void ShopUIController::UpdatePlayerMoneyUI(int gold, int diamond) {
  if (Gold_Num) Gold_Num->SetText(std::to_string(gold));
  if (Diamond_Num) Diamond_Num->SetText(std::to_string(diamond));
}

// Only logs the selection; neither the rows nor the dialog change.
void ShopUIController::Instance_OnItemSelected(const WeaponAttribute& itemAttribute, const std::string& itemType,
                                               const std::string& purchaseType) {
  eng::log::Info("weapon id:{}", itemAttribute.Item_Id);
  eng::log::Info("item type:{}", itemType);
  eng::log::Info("purchase type:{}", purchaseType);
}

void ShopUIController::List(const std::vector<int>& ids, const char* tab) {
  ClearContainer();
  // Set before the check below, so tab() names the requested tab even when the row template or the
  // container is missing and no rows appear.
  tab_ = tab;
  if (!ShopItemObj || !ItemContainer) return;
  RewindStrip(*ItemContainer);
  for (size_t i = 0; i < ids.size(); ++i) {
    eng::GameObject* copy = world().Instantiate(*ShopItemObj, ItemContainer.get());
    // The index keeps names apart when an id repeats: the gold tab makes ShopItem_60,
    // ShopItem_60_1 and so on up to ShopItem_60_10.
    copy->SetName("ShopItem_" + std::to_string(ids[i]) + (i ? "_" + std::to_string(i) : ""));
    copy->transform().SetLocalScale(1);
    if (auto* row = copy->GetComponent<ShopItemUI>()) {
      // Id and type go in before SetActive, so a row copied from an inactive template already has
      // them when it wakes.
      row->Item_Id = ids[i];
      row->ItemType = ShopItemUI::Type::Shop;
    }
    copy->SetActive(true);
  }
}

void ShopUIController::Button_Click_Guns() {
  // Reads the catalogue's current list, which holds whichever shop was listed last.
  List(IdsOf(ShopManager::Instance()->Guns), "guns");
  PlayClick();
}
void ShopUIController::Button_Click_Bombs() {
  List(IdsOf(ShopManager::Instance()->Bombs), "bombs");
  PlayClick();
}
void ShopUIController::Button_Click_Ammors() {
  List(IdsOf(ShopManager::Instance()->Ammors), "armour");
  PlayClick();
}

void ShopUIController::Button_Click_OpenGold() {
  // Parentheses matter here: they make 11 entries of id 60, where braces would make the two
  // entries 11 and 60.
  List(std::vector<int>(kMoneyRows, kGoldGood), "gold");
  PlayClick();
  eng::log::Info("load gold");
}

void ShopUIController::Button_Click_OpenDiamond() {
  eng::log::Info("Load diamond");
  List(std::vector<int>(kMoneyRows, kDiamondGood), "diamonds");
  PlayClick();
}

void ShopUIController::ClearContainer() { ClearChildren(ItemContainer.get()); }

void ShopUIController::SetDialog(const char* title, const char* message) {
  if (!Dialog) return;
  const auto& children = Dialog->children();
  // The texts are found by child position, 1 for the title and 2 for the message. A dialog with
  // two children gets its title, skips the message and is still shown.
  if (children.size() > kTitleChild)
    if (auto* t = children[kTitleChild]->GetComponent<eng::ui::Text>()) t->SetText(title);
  if (children.size() > kMessageChild)
    if (auto* t = children[kMessageChild]->GetComponent<eng::ui::Text>()) t->SetText(message);
  Dialog->SetActive(true);
}

void ShopUIController::OpenDialog_Purchase_NoMoney() { SetDialog("购买失败", "您当前购买该物品余额不足"); }
void ShopUIController::OpenDialog_Purchase_Full() { SetDialog("购买失败", "您无法携带更多该物品"); }
void ShopUIController::OpenDialog_Purchase_Success() { SetDialog("购买成功", "恭喜您购买成功"); }
void ShopUIController::CloseDialog() {
  if (Dialog) Dialog->SetActive(false);
}

void ShopUIController::CloseShop() {
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
  // The entrance tests isDestroyPending on its panel, so from here on it can open a new one.
  world().Destroy(&gameObject());
  PlayClick();
}

void ShopUIController::Button_Click_CloseShop() {
  PlayClick();
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
  gameObject().SetActive(false);
}

}  // namespace game
