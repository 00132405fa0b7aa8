// The one owner of mission state in the save data: the current main mission and its status, the
// side missions accepted, completed and counted, and the bag grants that story steps hand out.
// Everything else runs one of these steps or raises what happened ("shoePicked"), which the main
// chain table (content/config/main_chain.yaml) turns into the next mission and status. None of
// these writes the save file.
#pragma once

#include "services/records/config_records.h"
#include "services/records/memery_records.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class MainChain;

/// A gun's ammunition is the bag item of the gun's id times this.
inline constexpr int kAmmunitionFactor = 100;

/// Whether a step shows the side-mission tip.
enum class MissionTip { Show, Quiet };

class MissionService {
 public:
  // Main missions.
  /// The current main mission's id ("curMissionId").
  static int CurrentId();
  /// The current main mission's record (made at status 0 when absent).
  static const MainMission& Current();
  /// The status of main mission `mainId` (0 when it has no record).
  static int StatusOf(int mainId);
  /// Makes `id` the current main mission; its status stays as stored.
  static void SetMission(int id);
  /// Main mission `mainId` (made at status 0 when absent) gets `status`, stored in the save data.
  static void SetStatus(int mainId, int status);
  /// Both at once: `id` current, at `status`.
  static void SetCurrent(int id, int status);
  /// Marks main mission `mainId`'s box as picked (a main mission's one-off chest).
  static void SetBoxPicked(int mainId, bool picked);

  // Side missions: status 0 accepted, 1 completed.
  /// The side mission's record; null when it was never accepted.
  static const SysMission* Side(int id);
  /// A new side mission `id` at status 0 (stored, tip) when the player has none; otherwise nothing.
  static bool AcceptSide(int id, MissionTip tip = MissionTip::Show);
  /// Side mission `id` at status 0 becomes 1 (stored, tip); otherwise nothing. True when it changed.
  static bool CompleteSide(int id, MissionTip tip = MissionTip::Show);
  /// The progress of a counted side mission; false, nothing changed, when it was never accepted.
  static bool SetSideCount(int id, int count);
  /// The side mission's reward was paid; false, nothing changed, when it was never accepted.
  static bool MarkSideReceived(int id);

  // The main chain.
  /// Applies the chain table's step `on: happening` of the current mission at its status, if
  /// any: the status it sets, the next current mission, the side missions it accepts and
  /// completes and its awards, in that order. True when a step applied. A happening that no step
  /// of the table answers is logged as an error (a content fault) and changes nothing.
  static bool Raise(std::string_view happening);
  /// The same for the step of main mission `mainId` at its own status, whatever is current (for
  /// what happens to one mission wherever the story stands: the tunnel's charge, a cage).
  static bool RaiseFor(std::string_view happening, int mainId);
  /// The main mission the step `on: happening` of `mainId` makes current (at any of its
  /// statuses); none when the table has no such step.
  static std::optional<int> NextOf(std::string_view happening, int mainId);
  /// The table Raise applies: the shipped one unless a test put another in place.
  static const MainChain& Chain();
  /// Puts `chain` in place of the shipped table (null: the shipped one again); for tests.
  static void UseChain(const MainChain* chain);

  // The bag.
  /// The item's name in the player's language; none for another language.
  static std::optional<std::string> ItemName(const Item& item);
  /// Adds `count` to the bag entry of `itemId`, or makes one from the item record. Null, with
  /// nothing added, when the table has no such item and the bag no such entry.
  static PlayerBagItemSave* AddToBag(int itemId, int count);
  /// Ammunition of gun `gunId` (bag item gunId × 100): capped at the gun's Bullet_Num and copied
  /// into the owned gun's reserve when the gun is owned; the HUD refreshes when it is in hand.
  /// Without an owned gun the bag keeps what it holds.
  static void SyncAmmunition(int gunId, PlayerBagItemSave& ammo);
  /// AddToBag, then for ammunition (an id that is a gun's id × 100) SyncAmmunition.
  static PlayerBagItemSave* Grant(int itemId, int count);
};

}  // namespace game
