// The shop catalogue: lists a shop's records from the shop table and looks weapons up. Buying
// happens in the item rows, so its purchase operations are not supported.
#pragma once

#include "services/records/config_records.h"
#include "services/records/memery_records.h"
#include "services/singleton.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class IShop {
 public:
  virtual ~IShop() = default;
  virtual std::vector<ShopItem> ListAllItems(int shopId) = 0;
  virtual const Weapon_Gun* ShowDetail_Gun(int itemId) = 0;
  virtual const Weapon_Bomb* ShowDeatil_Bomb(int itemId) = 0;
  virtual const Weapon_Stell* ShowDetail_Stell(int itemId) = 0;
  virtual void Buy(int itemId) = 0;
  virtual bool CanPlayerAfford(int itemId, const MemeryPlayer& player) = 0;
  virtual void Upgrade(int itemId) = 0;
  virtual void Unlock(int itemId) = 0;
};

class ShopManager final : public Singleton<ShopManager>, public IShop {
 public:
  using delegateItemSelect = std::function<void(const WeaponAttribute&, const std::string&, const std::string&)>;

  static void Describe(eng::Type<ShopManager>& type);

  /// The records whose ShopId holds `shopId` anywhere, in table order; also split by type.
  std::vector<ShopItem> ListAllItems(int shopId) override;
  const Weapon_Gun* ShowDetail_Gun(int itemId) override;
  const Weapon_Bomb* ShowDeatil_Bomb(int itemId) override;
  const Weapon_Stell* ShowDetail_Stell(int itemId) override;
  /// Not supported: logged as an error, nothing changes.
  void Buy(int itemId) override;
  bool CanPlayerAfford(int, const MemeryPlayer&) override { return true; }
  void Upgrade(int itemId) override;
  void Unlock(int itemId) override;
  void SelectItem(const WeaponAttribute& itemAttribute, const std::string& itemType, const std::string& purchaseType);
  void PurchaseItem() {}
  int AddOnItemSelected(delegateItemSelect handler);
  void RemoveOnItemSelected(int id);

  std::vector<ShopItem> CurrentShopItems, Guns, Bombs, Ammors;

 private:
  void NotSupported(const char* what, int itemId) const;
  std::vector<std::pair<int, delegateItemSelect>> onItemSelected_;
  int nextHandler_ = 0;
};

}  // namespace game
