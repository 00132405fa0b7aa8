// The small save-data steps that level exits, level scripts and story pickups share: side
// missions accepted and completed, main-mission steps, bag grants and the ammunition cap, and the
// enemies cleared at an exit. None of them writes the save file. Scene changes and the save route
// are in services/destination.h.
#pragma once

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "services/records/config_records.h"
#include "services/records/memery_records.h"

#include <optional>
#include <string>

namespace game {

/// A gun's ammunition is the bag item of the gun's id times this.
inline constexpr int kAmmunitionFactor = 100;

/// Whether a step shows the side-mission tip.
enum class MissionTip { Show, Quiet };

/// Side mission `id` at status 0 becomes 1 (stored, tip); otherwise nothing. True when it changed.
bool CompleteSysMission(int id, MissionTip tip = MissionTip::Show);
/// A new side mission `id` at status 0 (stored, tip) when the player has none; otherwise nothing.
bool AcceptSysMission(int id, MissionTip tip = MissionTip::Show);
/// Main mission `id` (made at status 0 when absent) gets `status`, stored.
void SetMainMissionStatus(int id, int status);

/// The item's name in the player's language; none for another language.
std::optional<std::string> ItemName(const Item& item);
/// Adds `count` to the bag entry of `itemId`, or makes one from the item record. Null, with
/// nothing added, when the table has no such item and the bag no such entry.
PlayerBagItemSave* AddToBag(int itemId, int count);
/// Ammunition of gun `gunId` (bag item gunId × 100): capped at the gun's Bullet_Num and copied
/// into the owned gun's reserve when the gun is owned; the HUD refreshes when it is in hand.
/// Without an owned gun the bag keeps what it holds.
void SyncAmmunition(int gunId, PlayerBagItemSave& ammo);

/// Destroys the object of every active enemy; returns how many.
int DestroyAllEnemies(eng::World& world);

}  // namespace game
