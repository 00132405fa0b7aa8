// The backpack window, which is also every shop that sells to the player: the bag panel, the
// crafting panel and the weapons panel with its equipped slots and a strip of item rows (guns,
// ammunition, armour). Its opener sets `_openType`, `_shopType` and, for a tutorial,
// `guideType` before it starts; a shop visit without tutorial is saved when the window goes.
//
//   auto* root = templates.Instantiate("shop/BackPack");
//   auto* window = root->GetComponent<BackpackButtonController>()->Window();
//   window->_openType = BackPackUIManager::OpenType::InShop;
//   window->_shopType = 1;
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/base_net.h"
#include "services/records/config_records.h"
#include "shop/backpack/dialog_window.h"
#include "shop/backpack/player_bag_item.h"

#include <string>
#include <vector>

namespace game {

class ShopItemUI;

class BackPackUIManager final : public BaseNet {
 public:
  enum class OpenType { OutShop = 0, InShop = 1 };

  static constexpr int kLevelShop = 1, kBlackMarket = 2, kAllGoods = 3;
  static constexpr int kShopGuide = 1, kBlackMarketGuide = 3, kChangeWeaponGuide = 5;
  static constexpr float kRowStep = 283;             ///< Strip units a row takes, ammunition move.
  static constexpr float kChangeWeaponRowStep = 220;  ///< Per row, change-weapon tutorial.
  static constexpr float kShopGuideRowStep = 200;     ///< Per row, shop tutorial.
  static constexpr int kNoGuidedRow = -3;

  static void Describe(eng::Type<BackPackUIManager>& type);

  // Panels.
  void OpenBackPack();
  void OpenCombinePanel();
  void OpenMyWeaponPanel();
  // Strip categories.
  void Button_Click_ListAllGuns();
  void Button_Click_ListAllAmmo();
  void Button_Click_ListAllAmor();
  void LoadMyWeapons();
  void LoadBagItems();
  void LoadItemsForCombines();
  void SetItemIntoBasket();
  eng::PicturePath SearchSubImg(int Item_Id) const;
  // Rows and message box.
  void OnBackPackItemSelected(PlayerBagItem* item);
  void OnUseButtonClicked();
  void Button_Click_CliseDialog();
  void Button_Select_Weapon();
  void ShowNotEnoughGold();
  /// Told when a purchase would take the bag past what the player may carry of the item.
  void ShowCannotCarryMore();
  // Tutorials.
  void ShowGuideNext();
  void GuideBuyBulletOver();
  void GuideChangeWeaponOver() { GuideBuyBulletOver(); }
  void CheckUpdateMemery();
  // Crafting (crafting/back_pack_crafting.cpp).
  void OnCombineItemSelected(PlayerBagItem* item);
  void Combine();
  bool PlayerHasItem(const std::string& itemName, int qty);
  void PlayerUseItem(const std::string& itemName, int qty);
  /// Consumes the ingredients only when every one is there in its quantity, then adds the product.
  bool PlayerCombineItem(const std::string& formular, const std::string& newItemName, int newItemQty);

  PlayerBagItem* CurrentSelectedItem() const { return CurrentSelectedItem_.get(); }
  /// The rows of the strip, in order.
  std::vector<ShopItemUI*> StripRows() const;

  eng::TemplatePath tipGoldPreafb;
  eng::Ref<eng::GameObject> BackPackPanel, BackPackPanelRoot, ItemContainer;
  eng::Ref<eng::GameObject> CombineContainerPanel, CombineContainer;
  eng::Ref<eng::ui::Text> DescText, Integradients;
  eng::Ref<eng::GameObject> MyWeaponContainer, CurrentWeaponDisplayContainer;
  eng::Ref<eng::GameObject> BagItem, WeaponItem, CombineItem;
  eng::Ref<DialogWindow> Wnd_UseItem;
  eng::Ref<eng::ui::Button> btn_Bag, btn_Comb, btn_Cur;
  eng::Ref<eng::ui::Button> btn_Gun, btn_Bomb, btn_cloth;
  eng::Ref<eng::GameObject> guideFinger;
  int guideType = 0;
  eng::Ref<eng::ui::Button> DefaultButton;
  OpenType _openType = OpenType::OutShop;
  int _shopType = 0;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void UpdateBuyShopDataOverCall() override {}

 private:
  enum class Category { Guns, Ammo, Armour };
  struct Listed {
    Category category = Category::Guns;
    int count = 0;                ///< Rows made so far in this list.
    int guidedAt = kNoGuidedRow;  ///< 1-based place of the guided row.
  };

  void SetPanelButtons(bool bag, bool comb, bool cur);
  void ApplyStartMasks();
  /// Fills the strip; `rowsBefore` gets how many rows came before the row of `moveToRowOf`.
  void ListCategory(Listed& listed, int moveToRowOf = 0, int* rowsBefore = nullptr);
  ShopItemUI* MakeRow(int itemId, Listed& listed, bool marked);
  void MarkRow(ShopItemUI& row, Listed& listed);
  void MoveStripHome();
  void MoveStripBy(float dx);
  void SelectCategoryButton(eng::ui::Button* selected);
  void ShowMask(eng::GameObject* under, const char* path);
  eng::GameObject* Child(eng::GameObject* under, const char* path) const;
  void ToFront(eng::GameObject* object);
  /// Shows the tutorial finger under `button`, read from where the layout put it.
  void PointFingerUnder(eng::GameObject* button);
  void SaveShopVisit();
  /// A copy of the tip template over the window, rising as it fades.
  void ShowRisingTip(const std::string& text);

  eng::Ref<PlayerBagItem> CurrentSelectedItem_;
  float stripHomeX_ = 0;
  bool stripHomeKnown_ = false;
  int useButtonHandler_ = 0;
  int clampStripIn_ = 0;  ///< Frames until the strip is pulled back inside its view.
};

}  // namespace game
