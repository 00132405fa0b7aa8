// The item dictionary of the crafting screens.
#include "services/item_manager.h"

#include "services/config_manager.h"

#include <algorithm>

namespace game {

// Keeps a dictionary of items keyed by id text, filled from the config tables on first use. The
// look-ups go through Data(), and the pointers they return point into that dictionary.
void ItemManager::Describe(eng::Type<ItemManager>& type) { type.Base<GamePause>(); }

void ItemManager::LoadData() {
  if (!_data) _data.emplace();
  for (const Item& item : ConfigManager::Instance()->tables().Items) {
    const std::string key = std::to_string(item.Item_Id);
    // With an unchanged table, a repeat call ends here at its first item.
    if (_data->Contains(key)) return;
    _data->Set(key, item);
  }
}

OrderedDict<Item>& ItemManager::Data() {
  if (!_data) LoadData();
  return *_data;
}

const Item* ItemManager::ReadItem(std::string_view item_id) { return Data().Find(item_id); }

std::vector<const Item*> ItemManager::FindAdvItems() {
  static constexpr std::string_view kFormula = "formula", kNone = "none";
  std::vector<const Item*> out;
  for (const auto& [key, item] : Data())
    if (item.Type == kFormula && item.Formula != kNone) out.push_back(&item);
  // Compares numeric ids: 9 comes before 10, whereas the text keys would put "10" first.
  std::stable_sort(out.begin(), out.end(), [](const Item* a, const Item* b) { return a->Item_Id < b->Item_Id; });
  return out;
}

std::string ItemManager::GetItemId(std::string_view itemName) {
  for (const auto& [key, item] : Data())
    if (item.CN_Name == itemName || item.EN_Name == itemName) return key;
  return {};
}

}  // namespace game
