// The item table by id text, for the crafting screens: look-ups, the craftable items, and ids
// by name.
#pragma once

#include "services/records/config_records.h"
#include "services/records/ordered_dict.h"
#include "services/singleton.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Instance() keeps the first one made and is never empty while a world runs; Existing() is
/// empty until one is made (see Singleton).
class ItemManager final : public Singleton<ItemManager> {
 public:
  static void Describe(eng::Type<ItemManager>& type);

  /// Adds every item of the table under its id text, stopping at an id already held.
  void LoadData();
  const Item* ReadItem(std::string_view item_id);
  /// Items of type "formula" that have a formula, by id (equal ids in table order).
  std::vector<const Item*> FindAdvItems();
  /// The id text of the first item whose Chinese or English name is `itemName`; empty if none.
  std::string GetItemId(std::string_view itemName);

 private:
  OrderedDict<Item>& Data();
  std::optional<OrderedDict<Item>> _data;
};

}  // namespace game
