// The shop catalogue.
#include "shop/entrances/shop_manager.h"

#include "engine/core/log.h"
#include "shop/shop_common.h"

#include <algorithm>

namespace game {

// Copies one shop's records from the shop table into member lists that the panel reads, finds
// weapon records by id, and passes item selections on to registered handlers. The lists belong to
// the shared manager and keep the last listed shop's records, so ListAllItems has to run before
// they are read.
void ShopManager::Describe(eng::Type<ShopManager>& type) { type.Base<GamePause>(); }

std::vector<ShopItem> ShopManager::ListAllItems(int shopId) {
  CurrentShopItems.clear();
  Guns.clear();
  Bombs.clear();
  Ammors.clear();
  for (const ShopItem& sold : Tables().ShopItems) {
    if (std::find(sold.ShopId.begin(), sold.ShopId.end(), shopId) == sold.ShopId.end()) continue;
    CurrentShopItems.push_back(sold);
    // A record of another type stays in CurrentShopItems but joins none of the three tab lists.
    if (sold.Type == "gun") Guns.push_back(sold);
    else if (sold.Type == "bomb") Bombs.push_back(sold);
    else if (sold.Type == "ammor") Ammors.push_back(sold);
  }
  return CurrentShopItems;
}

namespace {
// Linear search: the first of duplicate ids wins, an unknown id gives null, and the result points
// into the table itself.
template <class T>
const T* First(const std::vector<T>& table, int id) {
  for (const T& record : table)
    if (record.Item_Id == id) return &record;
  return nullptr;
}
}  // namespace

const Weapon_Gun* ShopManager::ShowDetail_Gun(int itemId) { return First(Tables().Guns, itemId); }
const Weapon_Bomb* ShopManager::ShowDeatil_Bomb(int itemId) { return First(Tables().Bombs, itemId); }
const Weapon_Stell* ShopManager::ShowDetail_Stell(int itemId) { return First(Tables().Stells, itemId); }

void ShopManager::NotSupported(const char* what, int itemId) const {
  eng::log::Error("{}: {}({}) is not supported; the item rows buy and upgrade", Path(), what, itemId);
}
void ShopManager::Buy(int itemId) { NotSupported("Buy", itemId); }
void ShopManager::Upgrade(int itemId) { NotSupported("Upgrade", itemId); }
void ShopManager::Unlock(int itemId) { NotSupported("Unlock", itemId); }

void ShopManager::SelectItem(const WeaponAttribute& itemAttribute, const std::string& itemType,
                             const std::string& purchaseType) {
  // Iterates over a copy, so a handler may add or remove handlers without breaking the loop. One
  // removed meanwhile is still called this time.
  const auto snapshot = onItemSelected_;
  for (const auto& [id, handler] : snapshot) handler(itemAttribute, itemType, purchaseType);
}

int ShopManager::AddOnItemSelected(delegateItemSelect handler) {
  // Incremented first, so ids start at 1 and 0 can stand for no handler.
  onItemSelected_.emplace_back(++nextHandler_, std::move(handler));
  return nextHandler_;
}

void ShopManager::RemoveOnItemSelected(int id) {
  std::erase_if(onItemSelected_, [id](const auto& h) { return h.first == id; });
}

}  // namespace game
