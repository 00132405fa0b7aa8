// One row of a goods list (the backpack's strip, the second shop panel): an item with its
// picture, name, price or level and one value, a buy-or-upgrade button and a select button.
// Buying and upgrading are in shop_item_purchase.cpp, equipping and the basket in
// shop_item_equip.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/records/config_records.h"
#include "services/shown_texts.h"

#include <string>
#include <vector>

namespace game {

class ShopItemUI final : public eng::Component, public IShownTexts {
 public:
  enum class Type { MyWeapon = 0, Shop = 1 };

  static constexpr int kPackLimit = 998;       ///< Most of one stackable good the bag holds.
  static constexpr int kTutorialPurchases = 5;  ///< Purchases the buying tutorial asks for.
  static constexpr int kGoldMoney = 1;
  static constexpr int kDiamondMoney = 2;
  static constexpr const char* kPurchase = "purchase";
  static constexpr const char* kUpgrade = "upgrade";
  static constexpr const char* kMeleeAttack = "30";

  static void Describe(eng::Type<ShopItemUI>& type);

  /// The goods' longest names, in each language, as the name text shows them.
  std::vector<Shown> ShownTexts() const override;

  void LoadDataForShop(int itemId);
  void LoadDataForMyWeapon(int itemId);
  void LoadImageAndIcon();
  void Button_OnClick_Upgrade();
  /// 1: gold, anything else diamonds.
  void ShowNotEnoughtMoney(int moneyType);
  /// Tells why a purchase that would pass the bag's limit for the item is refused.
  void ShowCannotCarryMore();
  void HidePricingDetails(bool hide);
  void Button_OnClick_SelectItem();
  void SetItemIntoBasket();
  eng::PicturePath SearchSubImg() const;

  const std::string& CurrentObjectType() const { return currentObjectType_; }
  const std::string& PurchaseType() const { return purchaseType_; }
  bool IsSelected() const { return isSelected_; }
  int goldPrice() const { return goldPrice_; }
  int diamondPrice() const { return diamondPrice_; }
  int buyNum() const { return buyNum_; }

  int Item_Id = 0;
  eng::Ref<eng::ui::Text> Name, Desc, Gold, Diamond, Level;
  eng::Ref<eng::GameObject> GoldContainer, DiamondContainer;
  Type ItemType = Type::Shop;
  eng::Ref<eng::ui::Button> BtnSelectItem, BtnUpgradeItem;
  eng::Ref<eng::GameObject> SelectedStatus, BG_Price, Price_Container;
  eng::Ref<eng::ui::Image> ShopItemImage;
  eng::Ref<eng::GameObject> attackPower_Container;
  eng::Ref<eng::GameObject> SelectedStatusText;
  eng::Ref<eng::GameObject> medicineHp, armHp, gunAttack, BombAttack;
  eng::Ref<eng::GameObject> guidetip;
  int guideType = 0;
  /// The buy button's caption, "Buy" or "Upgrade" by what it does; may be absent.
  eng::Ref<eng::ui::Text> BtnUpgradeText;
  eng::Color levelOnColor{0.35f, 0.8f, 0.3f, 1};

 protected:
  void OnStart() override;

 private:
  // Filling.
  const Item* FindRecord();
  /// Takes `itemId` (when above 0), its record, name and ownership, and hides every value.
  const Item* BeginFill(int itemId, bool& owned);
  std::vector<const WeaponAttribute*> Attributes() const;
  const WeaponAttribute* AttributeAt(int level) const;
  void SetPrices(const WeaponAttribute* attribute, bool showTexts);
  void FillLevelled(int level, bool owned, eng::GameObject* valueObject, const std::string& valuePrefix);
  void FillStackable(eng::GameObject* valueObject, const std::string& value);
  void ShowLevelMarks(int count);
  void ShowUpgradeMark(bool shown);
  void ShowUpgradeInner(bool shown);
  void ShowPriceContainers();
  void SetCaption();
  void SelectIfEquipped(bool equipped);
  std::string FixedEffectText() const;
  static void SetValueText(eng::GameObject* object, const std::string& text);
  static void Show(eng::GameObject* object, bool shown);

  // Buying.
  bool PackLimitReached(int bagQty) const;
  bool Pay();
  void AfterPurchase(const std::string& type);
  void TutorialStepAfterPurchase();
  void UpgradeArmour();

  // Equipping.
  void DeselectSiblings(bool (*sameSlot)(const ShopItemUI&, int id));
  void EquipHand();
  eng::GameObject* BasketSlot(int index) const;
  void SetBasketCount(int index, int count) const;

  std::string language_;
  std::string purchaseType_ = kPurchase;
  std::string currentObjectType_;
  bool isSelected_ = false;
  int goldPrice_ = 0, diamondPrice_ = 0, buyNum_ = 0;
  int guideBuyCount_ = kTutorialPurchases;
};

}  // namespace game
