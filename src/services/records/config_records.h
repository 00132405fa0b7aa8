// The records of the game's static tables under "config/" (weapons, items, shop rows, missions,
// quiz questions…). Member names are the tables' JSON member names, and those that the save file
// also holds (guns, melee weapons, bombs, items, quiz questions) are part of its format.
#pragma once

#include "services/records/guarded.h"

#include <string>
#include <vector>

namespace game {

/// The one record of "config/gamesetting".
struct GameSetting {
  int DayDuration = 0;          ///< Seconds of one game day.
  std::string DefaultLanguage;  ///< Language of record texts: "en" gives the English names.
  int Player_Health = 0;        ///< The player's base maximum health.
  int Player_Gun_Id = 0, Player_Stell_Id = 0, Player_Bomb_Id = 0;

  /// Record names and descriptions are English exactly when this is "en" (letter case counts).
  bool EnglishNames() const { return DefaultLanguage == "en"; }
};

/// A gun: a row of "config/weapon_gun", and an owned or equipped gun in the save.
struct Weapon_Gun {
  int Item_Id = 0;
  std::string CN_Name, EN_Name;
  float Rate = 0;                ///< Shortest time between two shots, s.
  float Change_Bullet_Time = 0;  ///< Reload time, s.
  int Level = 0;
  std::string CN_Desc, EN_Desc;
  GuardedInt Bullet_Num;    ///< Most rounds the player may carry for it.
  GuardedInt CurBulletNum;  ///< Reserve rounds outside the clip.
  GuardedInt Clip_Num;      ///< Clip capacity.
  GuardedInt Attack_Num;    ///< Damage value of the table row.
  GuardedInt CurClipNum;    ///< Rounds in the loaded clip.

  const std::string& Name(bool english) const { return english ? EN_Name : CN_Name; }
  const std::string& Desc(bool english) const { return english ? EN_Desc : CN_Desc; }
};

/// A melee weapon of "config/weapon_stell".
struct Weapon_Stell {
  int Item_Id = 0;
  std::string CN_Name, EN_Name;
  float Rate = 0;  ///< Shortest time between two swings, s.
  int Attack_Num = 0;
  std::string CN_Desc, EN_Desc;

  const std::string& Name(bool english) const { return english ? EN_Name : CN_Name; }
  const std::string& Desc(bool english) const { return english ? EN_Desc : CN_Desc; }
};

/// A bomb of "config/weapon_bomb".
struct Weapon_Bomb {
  int Item_Id = 0;
  std::string CN_Name, EN_Name;
  int Attack_Num = 0;
  int Level = 0;
  std::string CN_Desc, EN_Desc;
  int Bomb_Num = 0;  ///< Number carried.

  const std::string& Name(bool english) const { return english ? EN_Name : CN_Name; }
  const std::string& Desc(bool english) const { return english ? EN_Desc : CN_Desc; }
};

/// Owned armour with its level; only in the save.
struct Weapon_Armmor {
  Weapon_Armmor() = default;
  Weapon_Armmor(int id, int level) : Item_Id(id), Level(level) {}
  int Item_Id = 0;
  int Level = 0;
};

/// An enemy of "config/enemies".
struct EnemyAttribute {
  int Enemy_Id = 0;
  std::string EN_Name, CN_Name;
  int Attack_Num = 0;
  float Attack_Rate = 0;  ///< s between attacks.
  int HP = 0;
  float moveSpeed = 0;  ///< Units per second.

  const std::string& Name(bool english) const { return english ? EN_Name : CN_Name; }
};

/// One upgrade level of one item, "config/weapon_attribute".
struct WeaponAttribute {
  int Item_Id = 0;
  int Level = 0;
  int Cost = 0;        ///< Gold price of the level.
  int Diamond = 0;     ///< Diamond price.
  int Attack_Num = 0;  ///< Damage at that level; extra maximum health for armour.
  int Duration = 0;    ///< Units bought in one purchase.
};

/// One shop row of "config/shop_item".
struct ShopItem {
  int Item_Id = 0;
  std::string Type;
  std::vector<int> ShopId;  ///< The shops that sell it.
  std::vector<WeaponAttribute> Attribute;
};

/// An item of "config/items": every weapon, ammunition, medicine, armour, material and prop.
struct Item {
  int Item_Id = 0;
  std::string CN_Name, EN_Name, CN_Desc, EN_Desc, TW_Name, TW_Desc;
  std::string Type;     ///< "gun", "bullet", "bomb", "stell", "ammor", "medicine", "formula"…
  std::string Formula;  ///< Crafting ingredients; "none" when it cannot be crafted.
  std::string Effect;
  std::string Icon;   ///< Icon file name, "….png".
  std::string Image;  ///< Large picture.
  int RandomDrop = 0;  ///< 1: random boxes may give it.
  float Chance = 0;    ///< Weight among the random drops.
  int MinNum = 0, MaxNum = 0;  ///< Count of a drop: MinNum up to but excluding MaxNum.

  const std::string& Name(bool english) const { return english ? EN_Name : CN_Name; }
  const std::string& Desc(bool english) const { return english ? EN_Desc : CN_Desc; }
};

/// A side mission of "config/mission_attribute" (touch) or "config/mission_attribute_pc".
struct MissionAttribute {
  int MissionId = 0;
  int CoinNum = 0;  ///< Gold reward; below 1 the reward is an item.
  int AwardId = 0, AwardNum = 0;
  std::string IconName, CN_Name, EN_Name, CN_Desc, EN_Desc, TW_Name, TW_Desc;
};

/// A defence building level of "config/builder_attribute".
struct BuilderAttribute {
  std::string builderType;
  int level = 0, needGold = 0, needDiamond = 0, attackNum = 0;
  float attackRate = 0;  ///< s between shots.
  int hp = 0;
};

/// A camp level of "config/camp_attribute".
struct CampAttribute {
  int level = 0;
  std::string buiderid;
  int needgold = 0, needdiamond = 0;
};

/// A quiz question of "config/guessConf"; the save keeps the whole table with answered flags.
struct GuessItem {
  int guessId = 0, awardId = 0, awardNum = 0, awardCoin = 0, awardDiamond = 0;
  std::string content, content_en, content_tw;
  std::vector<std::string> answers, answers_en, answers_tw;
  std::string right;
  bool isAnswered = false;
  std::string picName;
};

/// A question of the answer game ("config/answerGameConf"); `guessId` 8 is the closing question of
/// taste, which pays for any answer.
struct AnswerGameItem {
  int guessId = 0, awardCoin = 0;
  std::string content, content_en, content_tw;
  std::vector<std::string> answers, answers_en, answers_tw;  ///< Buttons A to F, at most six.
  bool isAnimQa = false;
  std::string right;
};

/// A picture-book entry of "config/enemyPicConf".
struct PicItemConf {
  std::string Sence_name, Name_cn, Desc_cn, Name_en, Desc_en, Name_tw, Desc_tw, icon;
};

/// A scene of "config/senceConf" with its display names.
struct SenceItem {
  std::string senceName, cnDesc, enDesc, twDesc;
  std::string can_play;  ///< "no" in any letter case keeps it out of the level choice.
};

}  // namespace game
