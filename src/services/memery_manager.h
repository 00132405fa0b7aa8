// The save manager: the one live MemeryData, the save file "MemeryData.txt" in the data folder,
// a new game, and the small look-ups the game uses for missions, mounted guns, props and
// weapons. It lives in the world and is made on first use.
#pragma once

#include "engine/core/world.h"
#include "services/event_base.h"
#include "services/events.h"
#include "services/records/memery_records.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class MemeryManager final : public eng::WorldService, public EventOwner {
 public:
  static constexpr const char* kFileName = "MemeryData.txt";

  /// Loads the file, completes what it lacks from the tables, and listens for the hour.
  explicit MemeryManager(eng::World& world);
  /// The save manager of the current world (throws std::logic_error when there is no world).
  static MemeryManager& Instance();

  /// The live data; replaced wholesale by loads and resets, so read it here each time.
  MemeryData memeryData;

  /// Reads the file into memeryData and completes what it lacks, as at creation. False when it
  /// gave nothing: missing or empty (data kept), or unreadable, which is moved aside under a name
  /// of its own and logged (data kept).
  bool LoadMemeryData();
  /// Writes memeryData through a temporary file renamed over the save, so a crash or a full
  /// disk leaves the previous save whole. False, logged, when the write failed; the failure is
  /// then counted for the player to be told and SaveFailedEvent published.
  bool SaveMemeryData();
  /// The failed writes since the last call (the HUD tells the player of each once).
  int TakeUntoldFailedWrites() { return std::exchange(untoldFailedWrites_, 0); }
  /// A new game: new data, the hour handler, and the file written.
  bool ResetMemeryData();
  /// What the file holds, without touching memeryData; none when it gives nothing.
  std::optional<MemeryData> GetDiskMemeryCountData();
  /// memeryData from the file, completed; a new game when the file gives nothing.
  void ResetCacheMemeryData();
  /// The hour handler: at hour 0 the HUD is told a new day began.
  void UpdateDayTime(const DayTimeEventName& dten);

  static std::filesystem::path FilePath();

  // Missions (none of these writes the file).
  MainMission& GetCurMainMission() { return GetMainMission(memeryData.curMissionId); }
  MainMission& GetMainMission(int missionid);
  void UpdateMainMissionStatus(const MainMission& mm);
  SysMission* GetSysMission(int missionId);
  void UpdateSysMission(const SysMission& sm);

  // Mounted guns.
  MemeryGearGun* GetGearGun(std::string_view gearGunId);
  void UpdateGearGun(const MemeryGearGun& mgg);

  // Carried props.
  PropItem* GetPropItem(std::string_view itemId);
  void AddPropItem(const PropItem& propItem);
  void SubPropItem(std::string_view itemId, int itemNum);

  // Owned weapons.
  void UpdateWeaponGun(const Weapon_Gun& gun);
  Weapon_Gun* GetWeaponGunData(std::string_view Item_Id);
  void UpdateWeaponBomb(const Weapon_Bomb& bomb);
  Weapon_Bomb* GetWeaponBombData(std::string_view Item_Id);

 private:
  std::optional<MemeryData> ReadFile();
  void SubscribeDayTime();
  bool WriteFailed();
  eng::World& world_;
  int untoldFailedWrites_ = 0;
};

}  // namespace game
