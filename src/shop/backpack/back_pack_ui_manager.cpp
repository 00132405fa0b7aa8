// The backpack window: panels, the strip's categories and shop listing, the equipped slots, the
// message box, the not-enough-money and cannot-carry-more tips, the tutorials' masks and steps, and the save of a visit.
#include "shop/backpack/back_pack_ui_manager.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "shop/backpack/dialog_window.h"
#include "shop/backpack/player_bag_item.h"
#include "shop/rows/shop_item_ui.h"
#include "shop/shop_common.h"
#include "ui/tip_canvas.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace game {
namespace {

// Runs the backpack window both inside and outside a shop, with _openType choosing the first panel
// and where the strip's rows come from. The category buttons go through ListCategory, which
// empties the strip, makes each row with MakeRow and lets MarkRow apply the running tutorial. A
// Listed value carries the row count and the guided row's place back to the caller, which may then
// shift the strip. Tutorials work by sibling order: masks are switched on and what stays usable is
// raised above them, so the order of the ToFront calls matters.
constexpr const char* kTopBar = "顶部条";
constexpr const char* kCloseButton = "顶部条/关闭";
constexpr const char* kBackground = "背景";
constexpr const char* kTopButtons = "背景/顶部按钮区域";
constexpr const char* kTopButtonsMask = "背景/顶部按钮区域/指引遮罩";
constexpr const char* kCurrentButton = "背景/顶部按钮区域/当前装备按钮";
constexpr const char* kBasket = "背景/子武器列表容器/容器";
constexpr const char* kAmmoButton = "装备分类区域/弹药按钮";
// SetItemIntoBasket fills nothing when the basket has fewer children than this.
constexpr int kBasketSlots = 5;
constexpr int kClampFrames = 2;  // The fitter measures new rows over two layout passes.
// Child indexes in the basket, so they have to follow the order of the slots in the scene.
constexpr int kBigGunSlot = 0, kSmallGunSlot = 1, kBombSlot = 2, kMedicineSlot = 3, kArmourSlot = 4;

// From a button's middle to the finger's: its tip (near the top of the picture) at the lower edge
// of a button 56 high (the close and Gear buttons).
const eng::Vec3 kUnderButtonFinger{10, -62, 0};
// Added to the finger's local position once it stands on the ammo button, so it counts in the
// units of the finger's parent.
const eng::Vec3 kAmmoFingerOffset{100, -10, 0};
constexpr float kTipScale = 2;
constexpr int kTipFontSize = 15;
constexpr float kTipSeconds = 2;
constexpr float kTipRise = 80;

const LangText kNotEnoughGold{"金币不足", "Gold is not enough.", "金幣不足"};
const LangText kCannotCarryMore{"无法携带更多", "You cannot carry any more.", "無法攜帶更多"};

bool TypeIn(std::string_view type, std::initializer_list<std::string_view> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// Goes by number: 0 gives the guns, 1 the ammo, anything else the armour. The lists are static
// because an initializer_list does not own its elements; returned from plain locals, it would
// point at arrays that are gone.
std::initializer_list<std::string_view> TypesOf(int category) {
  static const std::initializer_list<std::string_view> guns = {"gun"}, ammo = {"bomb", "bullet", "item"},
                                                       armour = {"ammor", "medicine"};
  return category == 0 ? guns : category == 1 ? ammo : armour;
}

void SetInteractable(eng::ui::Button* button, bool on) {
  if (button) button->interactable = on;
}

}  // namespace

void BackPackUIManager::Describe(eng::Type<BackPackUIManager>& type) {
  type.Base<BaseNet>()
      .Field("tipGoldPreafb", &BackPackUIManager::tipGoldPreafb)
      .Field("BackPackPanel", &BackPackUIManager::BackPackPanel)
      .Field("BackPackPanelRoot", &BackPackUIManager::BackPackPanelRoot)
      .Field("ItemContainer", &BackPackUIManager::ItemContainer)
      .Field("CombineContainerPanel", &BackPackUIManager::CombineContainerPanel)
      .Field("CombineContainer", &BackPackUIManager::CombineContainer)
      .Field("DescText", &BackPackUIManager::DescText)
      .Field("Integradients", &BackPackUIManager::Integradients)
      .Field("MyWeaponContainer", &BackPackUIManager::MyWeaponContainer)
      .Field("CurrentWeaponDisplayContainer", &BackPackUIManager::CurrentWeaponDisplayContainer)
      .Field("BagItem", &BackPackUIManager::BagItem)
      .Field("WeaponItem", &BackPackUIManager::WeaponItem)
      .Field("CombineItem", &BackPackUIManager::CombineItem)
      .Field("Wnd_UseItem", &BackPackUIManager::Wnd_UseItem)
      .Field("btn_Bag", &BackPackUIManager::btn_Bag)
      .Field("btn_Comb", &BackPackUIManager::btn_Comb)
      .Field("btn_Cur", &BackPackUIManager::btn_Cur)
      .Field("btn_Gun", &BackPackUIManager::btn_Gun)
      .Field("btn_Bomb", &BackPackUIManager::btn_Bomb)
      .Field("btn_cloth", &BackPackUIManager::btn_cloth)
      .Field("guideFinger", &BackPackUIManager::guideFinger)
      .Field("guideType", &BackPackUIManager::guideType)
      .Field("DefaultButton", &BackPackUIManager::DefaultButton)
      .Enum("_openType", &BackPackUIManager::_openType, {{"OutShop", OpenType::OutShop}, {"InShop", OpenType::InShop}})
      .Field("_shopType", &BackPackUIManager::_shopType)
      .Action("OpenBackPack", &BackPackUIManager::OpenBackPack)
      .Action("OpenCombinePanel", &BackPackUIManager::OpenCombinePanel)
      .Action("OpenMyWeaponPanel", &BackPackUIManager::OpenMyWeaponPanel)
      .Action("Button_Click_ListAllGuns", &BackPackUIManager::Button_Click_ListAllGuns)
      .Action("Button_Click_ListAllAmmo", &BackPackUIManager::Button_Click_ListAllAmmo)
      .Action("Button_Click_ListAllAmor", &BackPackUIManager::Button_Click_ListAllAmor)
      .Action("LoadMyWeapons", &BackPackUIManager::LoadMyWeapons)
      .Action("LoadBagItems", &BackPackUIManager::LoadBagItems)
      .Action("SetItemIntoBasket", &BackPackUIManager::SetItemIntoBasket)
      .Action("OnUseButtonClicked", &BackPackUIManager::OnUseButtonClicked)
      .Action("Button_Click_CliseDialog", &BackPackUIManager::Button_Click_CliseDialog)
      .Action("Button_Select_Weapon", &BackPackUIManager::Button_Select_Weapon)
      .Action("Combine", &BackPackUIManager::Combine)
      .Action("CheckUpdateMemery", &BackPackUIManager::CheckUpdateMemery);
}

// --- life ----------------------------------------------------------------------------------------

void BackPackUIManager::OnCreate() {
  // The handler holds a Ref and tests it, so a click that arrives after this window is gone does
  // nothing.
  if (Wnd_UseItem) {
    eng::Ref<BackPackUIManager> self(this);
    useButtonHandler_ = Wnd_UseItem->AddOnButtonClicked([self] {
      if (self) self->OnUseButtonClicked();
    });
  }
  if (CurrentWeaponDisplayContainer) {
    // The layout has not placed the strip yet: its home is its anchored position, and reading
    // it now makes the moves below count as moves of that position.
    if (auto* rect = CurrentWeaponDisplayContainer->GetComponent<eng::ui::RectTransform>()) {
      stripHomeX_ = rect->anchoredPosition().x;
      // MoveStripHome does nothing until this is set, so a strip without a RectTransform is never
      // sent to a home that was not read.
      stripHomeKnown_ = true;
    }
  }
}

// The lists are filled before a panel opens, and the masks come last: LoadMyWeapons hides the
// guide finger and opening the weapon panel reorders siblings, either of which would undo what
// ApplyStartMasks sets up.
void BackPackUIManager::OnStart() {
  LoadBagItems();
  LoadItemsForCombines();
  LoadMyWeapons();
  if (_openType == OpenType::InShop)
    OpenMyWeaponPanel();
  else
    OpenBackPack();
  ApplyStartMasks();
}

void BackPackUIManager::OnDisable() { SaveShopVisit(); }

// ListCategory sets the countdown to 2. The first update takes it to 1 and returns, the second
// takes it to 0 and goes on to the scroll view, and later updates stop at once on the 0 until the
// next listing.
void BackPackUIManager::OnUpdate() {
  // A short list left where a longer one had moved the strip is pulled back into view, once the
  // layout has measured the new rows.
  if (clampStripIn_ == 0 || --clampStripIn_ > 0 || !CurrentWeaponDisplayContainer) return;
  // The scroll view is looked for on the strip's direct parent; writing its own position back is
  // what pulls the strip into range.
  if (eng::GameObject* view = CurrentWeaponDisplayContainer->parent())
    if (auto* scroll = view->GetComponent<eng::ui::ScrollRect>()) scroll->SetNormalizedPosition(scroll->normalizedPosition());
}

// Only a visit to a shop with no tutorial running (guideType 0) is stored. OnDisable and the
// CheckUpdateMemery action both come through here, so the condition stands in one place.
void BackPackUIManager::SaveShopVisit() {
  if (_openType != OpenType::InShop || guideType != 0) return;
  UpdateBuyShopData();
}

void BackPackUIManager::CheckUpdateMemery() { SaveShopVisit(); }

// Runs once, from OnStart. With a guideType other than the three tested here the window is left as
// it is.
void BackPackUIManager::ApplyStartMasks() {
  eng::GameObject& self = gameObject();
  if (guideType == kShopGuide || guideType == kBlackMarketGuide) {
    ShowMask(&self, kTutorialMask);
    // Raised after the window's mask is switched on, so the weapon panel stays above it while the
    // rest of the window is covered.
    ToFront(MyWeaponContainer.get());
    // The size test guards the index below: the mask goes on the second child, which a container
    // of one child does not have.
    if (MyWeaponContainer && MyWeaponContainer->children().size() > 1)
      ShowMask(MyWeaponContainer->children()[1].get(), kTutorialMask);
    ShowMask(Child(&self, kTopBar), kTutorialMask);
  } else if (guideType == kChangeWeaponGuide) {
    ShowMask(&self, kTutorialMask);
    // From here each step uncovers a smaller part: the bag panel rises over the window's mask, the
    // button area over the background's mask, and the current-equipment button over the area's own
    // mask. Swapping a step with its mask would leave that part covered.
    ToFront(BackPackPanelRoot.get());
    if (MyWeaponContainer && MyWeaponContainer->children().size() > 1)
      ShowMask(MyWeaponContainer->children()[1].get(), kTutorialMask);
    eng::GameObject* root = BackPackPanelRoot.get();
    ShowMask(Child(root, kBackground), kTutorialMask);
    ToFront(Child(root, kTopButtons));
    ShowMask(root, kTopButtonsMask);
    ToFront(Child(root, kCurrentButton));
    ShowMask(Child(&self, kTopBar), kTutorialMask);
    // Last, because it also raises the finger to the front of its siblings.
    PointFingerUnder(Child(root, kCurrentButton));
  }
}

// --- panels --------------------------------------------------------------------------------------

void BackPackUIManager::SetPanelButtons(bool bag, bool comb, bool cur) {
  // Callers pass false for the panel they open, so its own button cannot be pressed while it is
  // showing.
  SetInteractable(btn_Bag.get(), bag);
  SetInteractable(btn_Comb.get(), comb);
  SetInteractable(btn_Cur.get(), cur);
}

// Shows the bag list and hides the combine and weapon panels. OnStart also opens the window this
// way, so the click at the end is not tied to a press.
void BackPackUIManager::OpenBackPack() {
  eng::log::Info("open back pack");
  SetPanelButtons(false, true, true);
  if (BackPackPanelRoot) BackPackPanelRoot->SetActive(true);
  if (BackPackPanel) BackPackPanel->SetActive(true);
  if (CombineContainerPanel) CombineContainerPanel->SetActive(false);
  if (MyWeaponContainer) MyWeaponContainer->SetActive(false);
  // Sets the list's height to follow its rows, however many LoadBagItems has made.
  if (ItemContainer)
    if (auto* fitter = ItemContainer->GetComponent<eng::ui::ContentSizeFitter>())
      fitter->verticalFit = eng::ui::FitMode::PreferredSize;
  PlayClick();
}

void BackPackUIManager::OpenMyWeaponPanel() {
  // The shifts made by the listings below are relative, so the strip has to start from home;
  // otherwise each opening would add to the last shift.
  MoveStripHome();
  SetPanelButtons(true, true, false);
  if (BackPackPanelRoot) BackPackPanelRoot->SetActive(false);
  if (BackPackPanel) BackPackPanel->SetActive(false);
  if (CombineContainerPanel) CombineContainerPanel->SetActive(false);
  if (MyWeaponContainer) MyWeaponContainer->SetActive(true);
  PlayClick();
  SetItemIntoBasket();
  // Reverses the order ApplyStartMasks gave the change-weapon tutorial: the bag panel goes to the
  // back and the weapon panel to the front, where the next step takes place.
  if (guideType == kChangeWeaponGuide) {
    if (BackPackPanelRoot) BackPackPanelRoot->transform().SetAsFirstSibling();
    ToFront(MyWeaponContainer.get());
  }
  // The tutorials and the player's own window begin with the guns. A shop visit without one of
  // these tutorials begins with the ammo, moved to the rounds of the big gun in hand.
  const bool guided = guideType == kShopGuide || guideType == kBlackMarketGuide || guideType == kChangeWeaponGuide;
  if (guided || _openType == OpenType::OutShop)
    Button_Click_ListAllGuns();
  else
    LoadMyWeapons();
}

// --- the strip -----------------------------------------------------------------------------------

void BackPackUIManager::SelectCategoryButton(eng::ui::Button* selected) {
  // The chosen category's button is switched off and the other two on, so the disabled one shows
  // what is listed. Unset buttons are skipped.
  for (eng::ui::Button* b : {btn_Gun.get(), btn_Bomb.get(), btn_cloth.get()}) SetInteractable(b, b != selected);
}

// MakeRow counts a row before MarkRow notes it, so guidedAt starts from 1: a guided gun in the
// third row shifts the strip by three steps. The black market tutorial marks its row but leaves
// the strip where it stands.
void BackPackUIManager::Button_Click_ListAllGuns() {
  if (guideFinger) guideFinger->SetActive(false);
  SelectCategoryButton(btn_Gun.get());
  Listed listed{Category::Guns};
  ListCategory(listed);
  PlayClick();
  eng::log::Info("addCount ={}", listed.guidedAt);
  if (guideType == kChangeWeaponGuide) MoveStripBy(-kChangeWeaponRowStep * static_cast<float>(listed.guidedAt));
  else if (guideType == kShopGuide) MoveStripBy(-kShopGuideRowStep * static_cast<float>(listed.guidedAt));
}

// Does not move the strip itself; if the new list is shorter than the old one, the countdown in
// OnUpdate brings it back into view.
void BackPackUIManager::Button_Click_ListAllAmmo() {
  if (guideFinger) guideFinger->SetActive(false);
  SelectCategoryButton(btn_Bomb.get());
  Listed listed{Category::Ammo};
  ListCategory(listed);
  PlayClick();
  eng::log::Info("clicked ammo");
}

// Lists the ammo category, whatever the name suggests, and in a shop brings the current big gun's
// ammo to the start of the strip.
void BackPackUIManager::LoadMyWeapons() {
  if (guideFinger) guideFinger->SetActive(false);
  SelectCategoryButton(btn_Bomb.get());
  MemeryData& data = SaveData();
  // The ammo's item id is worked out from the gun's. Without a big gun it is 0, which noteRow
  // takes as nothing to look for, so the strip stays put.
  const int ammoId = data.curBigGun ? data.curBigGun->Item_Id * kAmmoPerGun : 0;
  Listed listed{Category::Ammo};
  int before = 0;
  ListCategory(listed, ammoId, &before);
  // Counts the rows ahead of the ammo, not the ammo itself: in fourth place it gives 3 and a shift
  // of three steps, in first place 0 and no shift.
  if (_openType == OpenType::InShop) MoveStripBy(-kRowStep * static_cast<float>(before));
}

void BackPackUIManager::Button_Click_ListAllAmor() {
  eng::log::Info("clicked 防具");
  SelectCategoryButton(btn_cloth.get());
  Listed listed{Category::Armour};
  ListCategory(listed);
  // Goes home after listing, since this category has no guided row to move to.
  MoveStripHome();
  PlayClick();
}

// Rebuilds the strip for one category. moveToRowOf is an item id to look for, and rowsBefore,
// which may be null, receives the number of rows made ahead of it; it is left untouched when the
// item is not listed.
void BackPackUIManager::ListCategory(Listed& listed, int moveToRowOf, int* rowsBefore) {
  const Category category = listed.category;
  // Set on each listing, even one that ends up empty, so OnUpdate checks the strip's position
  // afterwards.
  clampStripIn_ = kClampFrames;
  ClearChildren(CurrentWeaponDisplayContainer.get());
  // Passes the enum as a number, so Guns has to stay 0 and Ammo 1 for TypesOf to match.
  const auto types = TypesOf(static_cast<int>(category));
  const ConfigTables& tables = Tables();
  MemeryData& data = SaveData();
  // Has to run before MakeRow, which raises the count. If the id is listed twice, the later row
  // wins.
  auto noteRow = [&](int itemId) {
    if (rowsBefore && moveToRowOf != 0 && itemId == moveToRowOf) *rowsBefore = listed.count;
  };
  if (_openType == OpenType::InShop) {
    for (size_t row = 0; row < tables.ShopItems.size(); ++row) {
      const ShopItem& sold = tables.ShopItems[row];
      // Comes before the test below, which reads the first element and may not do so on an empty
      // ShopId. The log counts rows from 1.
      if (sold.ShopId.empty()) {
        eng::log::Error("config/shop_item.json: row {} (item {}) names no shop; not listed", row + 1, sold.Item_Id);
        continue;
      }
      // More than one element in ShopId means sold in every shop; a single one has to equal this
      // shop's type.
      const bool soldHere = sold.ShopId.size() > 1 || sold.ShopId.front() == _shopType;
      // The all-goods shop also lists what other shops sell, but soldHere stays false for those
      // rows, so MakeRow gives them no tutorial mark.
      if (!soldHere && _shopType != kAllGoods) continue;
      const Item* item = tables.FindItem(sold.Item_Id);
      if (!item) {
        eng::log::Error("config/shop_item.json: row {} (item {}) has no item record; not listed", row + 1, sold.Item_Id);
        continue;
      }
      if (!TypeIn(item->Type, types)) continue;
      noteRow(sold.Item_Id);
      MakeRow(sold.Item_Id, listed, soldHere);
    }
    return;
  }
  // Outside a shop the guns come from the save, followed by playerStells; either may be absent.
  // All of these rows can be marked, which the change-weapon tutorial needs.
  if (category == Category::Guns) {
    if (data.playerGuns)
      for (auto& [key, gun] : *data.playerGuns) MakeRow(gun.Item_Id, listed, true);
    if (data.playerStells)
      for (auto& [key, melee] : *data.playerStells) MakeRow(melee.Item_Id, listed, true);
    return;
  }
  if (!data.playerBag) return;
  // A copy of the ids: a row that selects itself while it is made may change the bag's order.
  std::vector<int> ids;
  for (auto& [key, entry] : *data.playerBag) ids.push_back(entry.Item_Id);
  for (int id : ids) {
    const Item* item = tables.FindItem(id);
    if (!item) {
      eng::log::Error("bag item {} has no record in config/items; not listed", id);
      continue;
    }
    // Narrower than the shop's ammo list: from the player's own bag only bombs are shown, while
    // bullets and plain items are left out.
    const bool wanted = category == Category::Ammo ? item->Type == "bomb" : TypeIn(item->Type, {"ammor", "medicine"});
    if (!wanted) continue;
    noteRow(id);
    MakeRow(id, listed, false);
  }
}

// Returns null when the template or strip is unset, and also when the copy has no ShopItemUI; in
// that second case the copy is still counted and shown.
ShopItemUI* BackPackUIManager::MakeRow(int itemId, Listed& listed, bool marked) {
  if (!WeaponItem || !CurrentWeaponDisplayContainer) {
    eng::log::Error("{}: no strip row template or strip", Path());
    return nullptr;
  }
  eng::GameObject* copy = world().Instantiate(*WeaponItem, CurrentWeaponDisplayContainer.get());
  copy->SetName("WeaponItem_" + std::to_string(itemId));
  copy->transform().SetLocalScale(1);
  ShopItemUI* row = copy->GetComponent<ShopItemUI>();
  // Raised before MarkRow, which stores this number as the guided row's place.
  ++listed.count;
  if (row) {
    row->Item_Id = itemId;
    row->ItemType = _openType == OpenType::InShop ? ShopItemUI::Type::Shop : ShopItemUI::Type::MyWeapon;
    if (marked) MarkRow(*row, listed);
  }
  // Activated last, so the row already has its id, type and tutorial mark when it comes alive.
  copy->SetActive(true);
  return row;
}

void BackPackUIManager::MarkRow(ShopItemUI& row, Listed& listed) {
  // Which tutorial marks this list: the guided item and the row's step.
  const bool guns = listed.category == Category::Guns, ammo = listed.category == Category::Ammo;
  // A guidedId still 0 after the choice below means no tutorial concerns this list, and the row is
  // left as the template made it.
  int guidedId = 0, rowGuide = 0;
  bool alsoSelect = false;
  // Each case is one statement joined by commas. In the shop tutorial's gun list, item 20 becomes
  // the guided row with step 1 and its select button is raised too.
  if (_openType == OpenType::InShop && guns && guideType == kShopGuide) guidedId = 20, rowGuide = 1, alsoSelect = true;
  else if (_openType == OpenType::InShop && guns && guideType == kBlackMarketGuide) guidedId = 11, rowGuide = 3;
  else if (_openType == OpenType::InShop && ammo && guideType == kShopGuide) guidedId = 2000, rowGuide = 2;
  else if (_openType == OpenType::InShop && ammo && guideType == kBlackMarketGuide) guidedId = 1100, rowGuide = 2;
  else if (_openType == OpenType::OutShop && guns && guideType == kChangeWeaponGuide) guidedId = 11, rowGuide = 5, alsoSelect = true;
  if (guidedId == 0) return;
  eng::GameObject* mask = row.gameObject().FindChild(kTutorialMask);
  if (row.Item_Id == guidedId) {
    row.guideType = rowGuide;
    // Noted for guns only, as Button_Click_ListAllGuns is what reads it.
    if (guns) listed.guidedAt = listed.count;
    // On the guided row the buttons rise above the mask and stay usable.
    if (row.BtnUpgradeItem) row.BtnUpgradeItem->transform().SetAsLastSibling();
    if (alsoSelect && row.BtnSelectItem) row.BtnSelectItem->transform().SetAsLastSibling();
  } else {
    row.guideType = 0;
    // On the other rows the mask itself goes on top and covers the buttons.
    if (mask) mask->transform().SetAsLastSibling();
  }
  // Switched on for guided and other rows alike; the sibling order set above decides what it
  // covers.
  if (mask) mask->SetActive(true);
}

void BackPackUIManager::MoveStripHome() {
  // Only x is restored; the strip keeps its current height.
  if (!CurrentWeaponDisplayContainer || !stripHomeKnown_) return;
  if (auto* rect = CurrentWeaponDisplayContainer->GetComponent<eng::ui::RectTransform>())
    rect->SetAnchoredPosition(eng::Vec2(stripHomeX_, rect->anchoredPosition().y));
}

// Shifts from wherever the strip stands now, a negative dx moving it left towards later rows. A dx
// of 0 returns before the position is touched.
void BackPackUIManager::MoveStripBy(float dx) {
  if (!CurrentWeaponDisplayContainer || dx == 0) return;
  eng::Transform& t = CurrentWeaponDisplayContainer->transform();
  const eng::Vec3 p = t.localPosition();
  t.SetLocalPosition(eng::Vec3(p.x + dx, p.y, 0));
}

// Rows in strip order, skipping children without a ShopItemUI. The pointers are borrowed: the next
// listing clears the strip they belong to.
std::vector<ShopItemUI*> BackPackUIManager::StripRows() const {
  std::vector<ShopItemUI*> rows;
  if (!CurrentWeaponDisplayContainer) return rows;
  for (const auto& child : CurrentWeaponDisplayContainer->children())
    if (auto* row = child->GetComponent<ShopItemUI>()) rows.push_back(row);
  return rows;
}

// --- the bag -------------------------------------------------------------------------------------

void BackPackUIManager::LoadBagItems() {
  // Cleared before the checks, so a save without a bag leaves an empty list instead of the old
  // rows.
  ClearChildren(ItemContainer.get());
  MemeryData& data = SaveData();
  if (!BagItem || !ItemContainer || !data.playerBag) return;
  for (auto& [key, entry] : *data.playerBag) {
    eng::GameObject* copy = world().Instantiate(*BagItem, ItemContainer.get());
    copy->SetName("BagItem_" + key);
    copy->transform().SetLocalScale(1);
    // Loaded while the copy is being set up, ahead of the SetActive that shows it.
    if (auto* row = copy->GetComponent<PlayerBagItem>()) row->Load(entry);
    copy->SetActive(true);
  }
}

void BackPackUIManager::OnBackPackItemSelected(PlayerBagItem* item) {
  if (!item || !Wnd_UseItem) return;
  Wnd_UseItem->gameObject().SetActive(true);
  switch (CurrentLanguage()) {
    case GameLanguage::Chinese: Wnd_UseItem->LoadData(item->CN_Name, item->CN_Desc); break;
    case GameLanguage::English: Wnd_UseItem->LoadData(item->EN_Name, item->EN_Desc); break;
    case GameLanguage::Traditional: Wnd_UseItem->LoadData(item->TW_Name, item->TW_Desc); break;
    // With any other language the dialog opens with the texts it already had.
    case GameLanguage::Other: break;
  }
  Wnd_UseItem->SetData(&item->gameObject());
}

// Closes the dialog like Button_Click_CliseDialog, but without the click. Both the handler from
// OnCreate and the registered action lead here.
void BackPackUIManager::OnUseButtonClicked() {
  if (Wnd_UseItem) Wnd_UseItem->gameObject().SetActive(false);
}

void BackPackUIManager::Button_Click_CliseDialog() {
  if (Wnd_UseItem) Wnd_UseItem->gameObject().SetActive(false);
  PlayClick();
}

void BackPackUIManager::Button_Select_Weapon() {
  PlayClick();
  eng::log::Info("选了一个武器");
}

// --- the equipped slots ----------------------------------------------------------------------------

void BackPackUIManager::SetItemIntoBasket() {
  eng::GameObject* basket = Child(MyWeaponContainer.get(), kBasket);
  // fill indexes the slots without a check of its own, so a basket with too few children is left
  // alone as a whole.
  if (!basket || basket->children().size() < kBasketSlots) return;
  MemeryData& data = SaveData();
  // Fills one slot. No id, or an item without a picture, hides the icon; no count leaves the
  // slot's text as it was. The text hangs below the icon object and is written even if that object
  // has no Image.
  auto fill = [&](int slot, std::optional<int> id, std::optional<int> count) {
    eng::GameObject* object = basket->children()[slot].get();
    if (object->children().empty()) return;
    eng::GameObject* iconObject = object->children().front().get();
    auto* icon = iconObject->GetComponent<eng::ui::Image>();
    if (count && !iconObject->children().empty())
      if (auto* text = iconObject->children().front()->GetComponent<eng::ui::Text>()) text->SetText(std::to_string(*count));
    if (!icon) return;
    const eng::PicturePath picture = id ? SearchSubImg(*id) : eng::PicturePath{};
    icon->sprite = picture;
    // The old picture is dropped as well as the path, so a slot that was emptied does not keep the
    // last item's image.
    if (picture.empty()) icon->SetPicture(nullptr);
    iconObject->SetActive(!picture.empty());
  };
  // A gun's slot shows how much of its ammo the bag holds, not how many guns there are.
  auto gun = [&](int slot, const std::optional<Weapon_Gun>& g) {
    fill(slot, g ? std::optional<int>(g->Item_Id) : std::nullopt,
         BagQty(data, g ? g->Item_Id * kAmmoPerGun : 0));
  };
  gun(kBigGunSlot, data.curBigGun);
  gun(kSmallGunSlot, data.curSmallGun);
  // Bombs and medicine are counted by their own id, unlike the guns above.
  const int bomb = data.waponBomb ? data.waponBomb->Item_Id : 0;
  fill(kBombSlot, data.waponBomb ? std::optional<int>(bomb) : std::nullopt, BagQty(data, bomb));
  const int medicine = data.curMedicine ? data.curMedicine->Item_Id : 0;
  fill(kMedicineSlot, data.curMedicine ? std::optional<int>(medicine) : std::nullopt, BagQty(data, medicine));
  // Armour passes no count, so its slot's text is not written.
  fill(kArmourSlot, data.curAmmor ? std::optional<int>(data.curAmmor->Item_Id) : std::nullopt, std::nullopt);
}

eng::PicturePath BackPackUIManager::SearchSubImg(int Item_Id) const { return ItemIcon(Item_Id); }

// --- the tip and the tutorials -------------------------------------------------------------------

void BackPackUIManager::ShowNotEnoughGold() { ShowRisingTip(kNotEnoughGold.CurrentOrEmpty()); }

void BackPackUIManager::ShowCannotCarryMore() { ShowRisingTip(kCannotCarryMore.CurrentOrEmpty()); }

// Does nothing without a tip template. The tip is centred and scaled first, because ShowTip is
// handed the world position it has by then.
void BackPackUIManager::ShowRisingTip(const std::string& text) {
  if (tipGoldPreafb.empty()) return;
  eng::GameObject* tip = world().Service<eng::Templates>().Instantiate(tipGoldPreafb.path, &gameObject());
  if (!tip) return;
  tip->transform().SetLocalPosition(eng::Vec3(0, 0, 0));
  tip->transform().SetLocalScale(kTipScale);
  tip->transform().SetAsLastSibling();
  if (auto* canvas = tip->GetComponent<TipCanvas>())
    canvas->ShowTip(tip->transform().position(), text, eng::Color::White(), kTipFontSize, kTipSeconds, false, kTipRise);
}

// The step after the guided gun, for the shop and black market tutorials only: raises the ammo
// button above the masks and moves the finger to it.
void BackPackUIManager::ShowGuideNext() {
  if (guideType != kShopGuide && guideType != kBlackMarketGuide) return;
  eng::GameObject* ammo = Child(MyWeaponContainer.get(), kAmmoButton);
  ToFront(ammo);
  if (!guideFinger) return;
  guideFinger->SetActive(true);
  ToFront(guideFinger.get());
  if (ammo) {
    // World position first, since button and finger may have different parents; the offset is then
    // added in local units.
    guideFinger->transform().SetPosition(ammo->transform().position());
    guideFinger->transform().SetLocalPosition(guideFinger->transform().localPosition() + kAmmoFingerOffset);
  }
}

// The last step leaves only the close button to press. The mask is raised over the window, the top
// bar over the mask, and the close button over the other children of the bar.
void BackPackUIManager::GuideBuyBulletOver() {
  eng::GameObject& self = gameObject();
  PointFingerUnder(Child(&self, kCloseButton));
  ToFront(Child(&self, kTutorialMask));
  ToFront(Child(&self, kTopBar));
  ToFront(Child(&self, kCloseButton));
  // Raised again because the mask and the bar went to the front after PointFingerUnder had placed
  // the finger there.
  ToFront(guideFinger.get());
}

// --- helpers -------------------------------------------------------------------------------------

void BackPackUIManager::PointFingerUnder(eng::GameObject* button) {
  if (!guideFinger) return;
  eng::Transform* parent = guideFinger->transform().parent();
  // Wherever the layout puts the button: a place written down here pointed at the window's
  // corner once the layout moved it. Without the button the finger stays hidden.
  if (!button || !parent) {
    eng::log::Warn("{}: no button for the guide finger", gameObject().Path());
    guideFinger->SetActive(false);
    return;
  }
  guideFinger->SetActive(true);
  // Synced before the move: a UI object takes the place it stands at as its anchored one.
  if (auto* rect = guideFinger->GetComponent<eng::ui::RectTransform>()) rect->anchoredPosition();
  // The button's world position is converted to the finger's parent space, so the two need not
  // share a parent. A button at (300, 200) there puts the finger at (310, 138).
  const eng::Vec2 at = parent->InverseTransformPoint(eng::Vec2(button->transform().position()));
  guideFinger->transform().SetLocalPosition(eng::Vec3(at.x, at.y, 0) + kUnderButtonFinger);
  ToFront(guideFinger.get());
}

eng::GameObject* BackPackUIManager::Child(eng::GameObject* under, const char* path) const {
  // Passes null through, so lookups can be nested and handed to ShowMask, ToFront or
  // PointFingerUnder without a check at each step.
  return under ? under->FindChild(path) : nullptr;
}

// Only switches the mask on; what it covers depends on the sibling order, which callers set with
// ToFront.
void BackPackUIManager::ShowMask(eng::GameObject* under, const char* path) {
  if (eng::GameObject* mask = Child(under, path)) mask->SetActive(true);
}

void BackPackUIManager::ToFront(eng::GameObject* object) {
  if (object) object->transform().SetAsLastSibling();
}

}  // namespace game
