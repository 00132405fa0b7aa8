// The bag's operations over the save manager's live data.
#include "services/player_bag_manager.h"

#include "services/item_manager.h"
#include "services/memery_manager.h"

namespace game {

void PlayerBagManager::Describe(eng::Type<PlayerBagManager>& type) { type.Base<GamePause>(); }

std::vector<PlayerBagItemSave*> PlayerBagManager::GetPlayerBagItems() {
  std::vector<PlayerBagItemSave*> out;
  auto& bag = MemeryManager::Instance().memeryData.playerBag;
  if (bag)
    for (auto& [key, entry] : *bag) out.push_back(&entry);
  return out;
}

void PlayerBagManager::GetItem(const std::string& item_id, int qty) {
  auto& bag = MemeryManager::Instance().memeryData.playerBag;
  if (!bag) bag.emplace();
  if (PlayerBagItemSave* entry = bag->Find(item_id)) {
    entry->Get(qty);
    return;
  }
  PlayerBagItemSave entry(ItemManager::Instance()->ReadItem(item_id));
  entry.Qty.Set(qty);
  bag->Set(item_id, entry);
}

bool PlayerBagManager::UseItem(const std::string& item_id, int qty) {
  auto& bag = MemeryManager::Instance().memeryData.playerBag;
  PlayerBagItemSave* entry = bag ? bag->Find(item_id) : nullptr;
  if (!entry || qty <= 0 || entry->Qty.Get() < qty) return false;
  entry->Use(qty);
  if (entry->Qty.Get() <= 0) bag->Remove(item_id);
  return true;
}

}  // namespace game
