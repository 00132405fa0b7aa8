// The player's bag in the live save: listing, adding and using items.
#pragma once

#include "services/records/memery_records.h"
#include "services/singleton.h"

#include <string>
#include <vector>

namespace game {

/// Instance() keeps the first one made and is never empty while a world runs; Existing() is
/// empty until one is made (see Singleton).
class PlayerBagManager final : public Singleton<PlayerBagManager> {
 public:
  static void Describe(eng::Type<PlayerBagManager>& type);

  std::vector<PlayerBagItemSave*> GetPlayerBagItems();
  /// Adds `qty` to the entry, or makes one from the item table.
  void GetItem(const std::string& item_id, int qty);
  /// Takes `qty` away, removing the entry at 0. False, with nothing changed, when the bag holds
  /// fewer than `qty` (or `qty` is not positive).
  bool UseItem(const std::string& item_id, int qty);
};

}  // namespace game
