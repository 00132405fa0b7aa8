// The second shop panel of the shop entrances: gold and diamonds, a shop's guns, bombs and armour
// in tabs as item rows, two money tabs, and a message box.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "services/records/config_records.h"

#include <string>
#include <vector>

namespace game {

class ShopUIController final : public eng::Component {
 public:
  static constexpr int kMoneyRows = 11;
  static constexpr int kGoldGood = 60, kDiamondGood = 61;

  static void Describe(eng::Type<ShopUIController>& type);

  void LoadData();
  void Instance_OnItemSelected(const WeaponAttribute& itemAttribute, const std::string& itemType,
                               const std::string& purchaseType);
  void UpdatePlayerMoneyUI(int gold, int diamond);
  /// The money texts from the save (also on every UIGoldEvent while the panel is open).
  void RefreshMoney();
  void Button_Click_Guns();
  void Button_Click_Bombs();
  void Button_Click_Ammors();
  void Button_Click_OpenGold();
  void Button_Click_OpenDiamond();
  void ClearContainer();
  /// The tab the rows show: "guns", "bombs", "armour", "gold" or "diamonds" (empty before any).
  const std::string& tab() const { return tab_; }
  void OpenDialog_Purchase_NoMoney();
  void OpenDialog_Purchase_Full();
  void OpenDialog_Purchase_Success();
  void CloseDialog();
  void CloseShop();
  void Button_Click_CloseShop();

  eng::Ref<eng::ui::Text> Gold_Num, Diamond_Num;
  int ShopId = 0;
  eng::Ref<eng::GameObject> Dialog, ItemContainer, ShopItemObj;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void List(const std::vector<int>& ids, const char* tab);
  void SetDialog(const char* title, const char* message);
  int selectHandler_ = 0;
  std::string tab_;
};

}  // namespace game
