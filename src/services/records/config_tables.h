// Every static table of "config/", parsed, with the look-ups by id the game uses. Look-ups hand
// out read-only records: code that needs to change one (the save's starting gun) takes a copy,
// so play never writes the tables.
#pragma once

#include "services/records/config_records.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class ConfigTables {
 public:
  GameSetting gameSetting;
  std::vector<Weapon_Gun> Guns;
  std::vector<Weapon_Stell> Stells;
  std::vector<EnemyAttribute> Enemies;
  std::vector<Weapon_Bomb> Bombs;
  std::vector<ShopItem> ShopItems;
  std::vector<WeaponAttribute> WeaponAttribures;
  std::vector<MissionAttribute> SysMissionConfs;
  std::vector<BuilderAttribute> BuilderConfs;
  std::vector<CampAttribute> CampConfs;
  std::vector<GuessItem> guessItems;
  std::vector<AnswerGameItem> answerGameItems;
  std::vector<std::string> loadingTip;
  std::vector<PicItemConf> picItems;
  std::vector<SenceItem> sencenames;
  std::vector<Item> Items;

  /// Resource names under "config/" in the order the game reads them; the side-mission table
  /// is "mission_attribute_pc" on the desktop, else "mission_attribute".
  static std::vector<std::string> TableNames(bool isPc);
  /// Parses the JSON text of table `name` (one of TableNames) into its field. False, with the
  /// member or JSON error in `error`, when it does not parse; the field is then left unchanged.
  bool Parse(std::string_view name, std::string_view json, std::string* error);

  // Look-ups: the first record with the id. Weapons and enemies give an empty record when none
  // has it; an item gives none (an empty record only while the item table is empty); a side
  // mission gives an empty record (none only while its table is empty); buildings give none.
  const Weapon_Gun& FindGun(int weaponId) const;
  const Weapon_Stell& FindStell(int weaponId) const;
  const Weapon_Bomb& FindBomb(int weaponId) const;
  const EnemyAttribute& FindEmemyAttribute(int enemyId) const;
  const Item* FindItem(int itemId) const;
  const MissionAttribute* FindMission(int missionId) const;
  const BuilderAttribute* FindBuildConf(std::string_view buildType, int level) const;
  const CampAttribute* FindBuildConf(int level) const;

 private:
  Weapon_Gun emptyGun_;
  Weapon_Stell emptyStell_;
  Weapon_Bomb emptyBomb_;
  EnemyAttribute emptyEnemy_;
  Item emptyItem_;
  MissionAttribute emptyMission_;
};

}  // namespace game
