// The one rule by which the game hands the player an item, shared by the pickups and the
// side-mission rewards: the bag entry first, then what the item's kind asks for.
#pragma once

#include "services/records/config_records.h"

#include <string_view>

namespace game {

/// Adds `count` of item `itemId` to the bag, then by kind: a gun is owned once (loaded with the
/// bag's rounds for it), armour is owned once, the first medicine and the first bomb become the
/// current ones, ammunition is capped at its gun's count, a formula is had once. Writes no text
/// and shows nothing. Null, with nothing granted, when the item table has no such item; `giver`
/// names who grants in the error.
const Item* GrantItem(int itemId, int count, std::string_view giver);

}  // namespace game
