// The values of a new game, and completing a loaded save that lacks parts, from the tables.
// Shared by the game and the game server, so both start a player the same way.
#pragma once

#include "services/records/config_tables.h"
#include "services/records/memery_records.h"

namespace game {

inline constexpr int kStartGold = 3000;
inline constexpr int kStartDiamonds = 3000;
inline constexpr int kStartPower = 100;
inline constexpr int kStartGunId = 15;    ///< The starting pistol, in the small-gun slot.
inline constexpr int kStartStellId = 1;   ///< The starting melee weapon.
inline constexpr int kStartRounds = 200;  ///< Reserve rounds of the starting gun.
inline constexpr int kAmmoIdFactor = 100; ///< A gun's rounds are the bag item gun id × 100.
inline constexpr int kPowerCellId = 162;  ///< The mounted gun's power cell, given to a new game.
inline constexpr int kStartPowerCells = 10;

/// Fills what `data` lacks (player, bag, starting gun and melee weapon, empty dictionaries) as
/// a save manager does when it starts. Parts already present are left exactly as they are.
void CompleteMemeryData(MemeryData& data, const ConfigTables& tables);
/// What a save manager plays with when no save could be read: new data, completed, with a copy
/// of the quiz table.
MemeryData FreshMemeryData(const ConfigTables& tables);
/// A new game: fresh data and the power cells.
MemeryData NewGameData(const ConfigTables& tables);
/// Adds `qty` of item `itemId` to the bag: to its entry when there is one, else a new entry.
void AddToBag(MemeryData& data, int itemId, int qty);

}  // namespace game
