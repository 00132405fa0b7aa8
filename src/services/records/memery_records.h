// The saved game: MemeryData and its records, as the save file "MemeryData.txt" and the game
// server hold them. Members are listed in the order the JSON writes them.
#pragma once

#include "services/records/config_records.h"
#include "services/records/guarded.h"
#include "services/records/ordered_dict.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The player's money, health and day counter.
struct MemeryPlayer {
  int diamond = 0;
  int liveDay = 0;  ///< Days survived; the HUD shows it and spawners grow stronger with it.
  bool treeIsDown = false;
  int power = 0, curPower = 0;  ///< Jump power.
  GuardedInt Gold, Hp, CurHp;   ///< Gold, maximum and current health.
};

/// One bag entry; a gun's rounds sit under the gun's id × 100.
struct PlayerBagItemSave {
  PlayerBagItemSave() = default;
  /// From an item record: its id, quantity 1; from none, both 0.
  explicit PlayerBagItemSave(const Item* item) {
    if (item) {
      Item_Id = item->Item_Id;
      Qty.Set(1);
    }
  }
  int Item_Id = 0;
  GuardedInt Qty;
  void Get(int qty) { Qty.Add(qty); }
  void Use(int qty) { Qty.Add(-qty); }
};

/// A main mission: 0 not begun, 1 a step done, 2 finished (a few missions count on to 6).
struct MainMission {
  int missionId = 0;
  std::optional<std::string> missionName, missionDesc;  ///< Never set by the game; written as null.
  int missionStatus = 0;
  bool pickBox = false;
  bool isOver = false;
};

/// A side mission: status 0 accepted, 1 completed.
struct SysMission {
  int missionId = 0;
  int missionStatus = 0;
  int missionNum = 0;  ///< Progress of missions that count.
  bool received = false;
  bool needShow = false;
};

/// A carried story prop (keys and the like).
struct PropItem {
  int itemId = 0;
  int itemNum = 0;
  std::string name;  ///< Display name in the language of the moment it was picked up.
};

/// A mounted machine gun's saved state.
struct MemeryGearGun {
  std::string gearGunId;
  bool gunStatus = false;
  float aliveTime = 0;        ///< s it stays.
  float activeStartTime = 0;  ///< Game time it was activated, s.
};

/// A buildable defence's saved state.
struct BuilderData {
  std::string builderId;
  int level = 0;
  int curhp = 0;
};

struct SavedVector {
  float x = 0, y = 0, z = 0;
};

/// The "zero date" of a tree that was never felled, as ISO 8601 text.
inline constexpr const char* kNeverDate = "0001-01-01T00:00:00";

/// The whole saved game. Optional members are "none" (JSON null) until something makes them.
struct MemeryData {
  std::optional<MemeryPlayer> player;
  std::optional<Weapon_Gun> curBigGun;    ///< Guns whose id is not 15 to 19.
  std::optional<Weapon_Gun> curSmallGun;  ///< Guns 15 to 19.
  std::optional<Weapon_Stell> stell;
  int curWaponId = 0;  ///< The weapon in hand; 0 until the player is first built.
  std::optional<Weapon_Bomb> waponBomb;
  std::optional<Item> curAmmor;
  std::optional<Item> curMedicine;
  std::optional<OrderedDict<Weapon_Gun>> playerGuns;
  std::optional<OrderedDict<Weapon_Stell>> playerStells;
  std::optional<OrderedDict<Weapon_Bomb>> playerBombs;
  std::optional<OrderedDict<Weapon_Armmor>> PlayerAmmor;
  std::optional<OrderedDict<MemeryGearGun>> gearGunDic;
  std::optional<OrderedDict<BuilderData>> builderDic;
  std::optional<OrderedDict<PropItem>> propItems;
  std::optional<OrderedDict<MainMission>> missionDic;
  int curMissionId = 1;
  std::optional<OrderedDict<SysMission>> sysMissionDic;
  std::optional<OrderedDict<PlayerBagItemSave>> playerBag = OrderedDict<PlayerBagItemSave>{};
  int bagMaxNum = 100;
  std::string disAliveTreeStartTime = kNeverDate;
  std::optional<std::string> saveSenceName;
  SavedVector saveSencePos;
  std::vector<std::string> passedSence;
  bool passLaserDoor = false;
  std::optional<std::vector<GuessItem>> guessItems;
  int guessNum = 0;
  int curHour = 0;  ///< Carried only by the online store and load.
  bool answerGame = false;
  std::vector<std::string> perfectPassSence;
  int killNum = 0;
  int guessQaNum = 0;
  int perfectPassNum = 0;
  int pickupBoxNum = 0;
};

}  // namespace game
