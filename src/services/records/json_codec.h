// Private to the records library: every record's JSON members listed once, read and written
// through nlohmann::ordered_json so members come out in declaration order.
#pragma once

#include "services/records/config_records.h"
#include "services/records/json_limits.h"
#include "services/records/memery_records.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace game::json_codec {

using Json = nlohmann::ordered_json;

/// A member of the wrong kind; the message names the member path.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The parsed text; throws JsonError past the nesting limit and Json::parse_error on bad JSON.
inline Json Parse(std::string_view text) {
  if (json_limits::TooDeep(text)) throw JsonError(json_limits::kTooDeepMessage);
  return Json::parse(text);
}

/// A JSON whole number as an int; nothing when it is not an integer or lies outside int's range.
inline std::optional<int> IntegerIn(const Json& j) {
  if (j.is_number_unsigned()) {
    const auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  if (j.is_number_integer()) {
    const auto i = j.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
  }
  return std::nullopt;
}

/// True when `d`, cut to a whole number, fits an int (false for infinities and NaN too).
inline bool TruncatesToInt(double d) {
  // Both bounds are exact doubles: -2^31 - 1 and 2^31.
  return d > static_cast<double>(std::numeric_limits<int>::min()) - 1.0 &&
         d < static_cast<double>(std::numeric_limits<int>::max()) + 1.0;
}

// ---- the members of every record, in the order they are written ----------------------------
template <class F> void Fields(GameSetting& r, F&& f) {
  f("DayDuration", r.DayDuration); f("DefaultLanguage", r.DefaultLanguage); f("Player_Health", r.Player_Health);
  f("Player_Gun_Id", r.Player_Gun_Id); f("Player_Stell_Id", r.Player_Stell_Id); f("Player_Bomb_Id", r.Player_Bomb_Id);
}
template <class F> void Fields(Weapon_Gun& r, F&& f) {
  f("Item_Id", r.Item_Id); f("CN_Name", r.CN_Name); f("EN_Name", r.EN_Name); f("Rate", r.Rate);
  f("Change_Bullet_Time", r.Change_Bullet_Time); f("Level", r.Level); f("CN_Desc", r.CN_Desc); f("EN_Desc", r.EN_Desc);
  f("Bullet_Num", r.Bullet_Num); f("CurBulletNum", r.CurBulletNum); f("Clip_Num", r.Clip_Num);
  f("Attack_Num", r.Attack_Num); f("CurClipNum", r.CurClipNum);
}
template <class F> void Fields(Weapon_Stell& r, F&& f) {
  f("Item_Id", r.Item_Id); f("CN_Name", r.CN_Name); f("EN_Name", r.EN_Name); f("Rate", r.Rate);
  f("Attack_Num", r.Attack_Num); f("CN_Desc", r.CN_Desc); f("EN_Desc", r.EN_Desc);
}
template <class F> void Fields(Weapon_Bomb& r, F&& f) {
  f("Item_Id", r.Item_Id); f("CN_Name", r.CN_Name); f("EN_Name", r.EN_Name); f("Attack_Num", r.Attack_Num);
  f("Level", r.Level); f("CN_Desc", r.CN_Desc); f("EN_Desc", r.EN_Desc); f("Bomb_Num", r.Bomb_Num);
}
template <class F> void Fields(Weapon_Armmor& r, F&& f) { f("Item_Id", r.Item_Id); f("Level", r.Level); }
template <class F> void Fields(EnemyAttribute& r, F&& f) {
  f("Enemy_Id", r.Enemy_Id); f("EN_Name", r.EN_Name); f("CN_Name", r.CN_Name); f("Attack_Num", r.Attack_Num);
  f("Attack_Rate", r.Attack_Rate); f("HP", r.HP); f("moveSpeed", r.moveSpeed);
}
template <class F> void Fields(WeaponAttribute& r, F&& f) {
  f("Item_Id", r.Item_Id); f("Level", r.Level); f("Cost", r.Cost); f("Diamond", r.Diamond);
  f("Attack_Num", r.Attack_Num); f("Duration", r.Duration);
}
template <class F> void Fields(ShopItem& r, F&& f) {
  f("Item_Id", r.Item_Id); f("Type", r.Type); f("ShopId", r.ShopId); f("Attribute", r.Attribute);
}
template <class F> void Fields(Item& r, F&& f) {
  f("Item_Id", r.Item_Id); f("CN_Name", r.CN_Name); f("EN_Name", r.EN_Name); f("CN_Desc", r.CN_Desc);
  f("EN_Desc", r.EN_Desc); f("TW_Name", r.TW_Name); f("TW_Desc", r.TW_Desc); f("Type", r.Type);
  f("Formula", r.Formula); f("Effect", r.Effect); f("Icon", r.Icon); f("Image", r.Image);
  f("RandomDrop", r.RandomDrop); f("Chance", r.Chance); f("MinNum", r.MinNum); f("MaxNum", r.MaxNum);
}
template <class F> void Fields(MissionAttribute& r, F&& f) {
  f("MissionId", r.MissionId); f("CoinNum", r.CoinNum); f("AwardId", r.AwardId); f("AwardNum", r.AwardNum);
  f("IconName", r.IconName); f("CN_Name", r.CN_Name); f("EN_Name", r.EN_Name); f("CN_Desc", r.CN_Desc);
  f("EN_Desc", r.EN_Desc); f("TW_Name", r.TW_Name); f("TW_Desc", r.TW_Desc);
}
template <class F> void Fields(BuilderAttribute& r, F&& f) {
  f("builderType", r.builderType); f("level", r.level); f("needGold", r.needGold); f("needDiamond", r.needDiamond);
  f("attackNum", r.attackNum); f("attackRate", r.attackRate); f("hp", r.hp);
}
template <class F> void Fields(CampAttribute& r, F&& f) {
  f("level", r.level); f("buiderid", r.buiderid); f("needgold", r.needgold); f("needdiamond", r.needdiamond);
}
template <class F> void Fields(GuessItem& r, F&& f) {
  f("guessId", r.guessId); f("awardId", r.awardId); f("awardNum", r.awardNum); f("awardCoin", r.awardCoin);
  f("awardDiamond", r.awardDiamond); f("content", r.content); f("content_en", r.content_en);
  f("content_tw", r.content_tw); f("answers", r.answers); f("answers_en", r.answers_en);
  f("answers_tw", r.answers_tw); f("right", r.right); f("isAnswered", r.isAnswered); f("picName", r.picName);
}
template <class F> void Fields(AnswerGameItem& r, F&& f) {
  f("guessId", r.guessId); f("awardCoin", r.awardCoin); f("content", r.content); f("content_en", r.content_en);
  f("content_tw", r.content_tw); f("answers", r.answers); f("answers_en", r.answers_en);
  f("answers_tw", r.answers_tw); f("isAnimQa", r.isAnimQa); f("right", r.right);
}
template <class F> void Fields(PicItemConf& r, F&& f) {
  f("Sence_name", r.Sence_name); f("Name_cn", r.Name_cn); f("Desc_cn", r.Desc_cn); f("Name_en", r.Name_en);
  f("Desc_en", r.Desc_en); f("Name_tw", r.Name_tw); f("Desc_tw", r.Desc_tw); f("icon", r.icon);
}
template <class F> void Fields(SenceItem& r, F&& f) {
  f("senceName", r.senceName); f("cnDesc", r.cnDesc); f("enDesc", r.enDesc); f("twDesc", r.twDesc);
  f("can_play", r.can_play);
}
template <class F> void Fields(MemeryPlayer& r, F&& f) {
  f("diamond", r.diamond); f("liveDay", r.liveDay); f("treeIsDown", r.treeIsDown); f("power", r.power);
  f("curPower", r.curPower); f("Gold", r.Gold); f("Hp", r.Hp); f("CurHp", r.CurHp);
}
template <class F> void Fields(PlayerBagItemSave& r, F&& f) { f("Item_Id", r.Item_Id); f("Qty", r.Qty); }
template <class F> void Fields(MainMission& r, F&& f) {
  f("missionId", r.missionId); f("missionName", r.missionName); f("missionDesc", r.missionDesc);
  f("missionStatus", r.missionStatus); f("pickBox", r.pickBox); f("isOver", r.isOver);
}
template <class F> void Fields(SysMission& r, F&& f) {
  f("missionId", r.missionId); f("missionStatus", r.missionStatus); f("missionNum", r.missionNum);
  f("received", r.received); f("needShow", r.needShow);
}
template <class F> void Fields(PropItem& r, F&& f) { f("itemId", r.itemId); f("itemNum", r.itemNum); f("name", r.name); }
template <class F> void Fields(MemeryGearGun& r, F&& f) {
  f("gearGunId", r.gearGunId); f("gunStatus", r.gunStatus); f("aliveTime", r.aliveTime);
  f("activeStartTime", r.activeStartTime);
}
template <class F> void Fields(BuilderData& r, F&& f) { f("builderId", r.builderId); f("level", r.level); f("curhp", r.curhp); }
template <class F> void Fields(SavedVector& r, F&& f) { f("x", r.x); f("y", r.y); f("z", r.z); }
template <class F> void Fields(MemeryData& r, F&& f) {
  f("player", r.player); f("curBigGun", r.curBigGun); f("curSmallGun", r.curSmallGun); f("stell", r.stell);
  f("curWaponId", r.curWaponId); f("waponBomb", r.waponBomb); f("curAmmor", r.curAmmor);
  f("curMedicine", r.curMedicine); f("playerGuns", r.playerGuns); f("playerStells", r.playerStells);
  f("playerBombs", r.playerBombs); f("PlayerAmmor", r.PlayerAmmor); f("gearGunDic", r.gearGunDic);
  f("builderDic", r.builderDic); f("propItems", r.propItems); f("missionDic", r.missionDic);
  f("curMissionId", r.curMissionId); f("sysMissionDic", r.sysMissionDic); f("playerBag", r.playerBag);
  f("bagMaxNum", r.bagMaxNum); f("disAliveTreeStartTime", r.disAliveTreeStartTime);
  f("saveSenceName", r.saveSenceName); f("saveSencePos", r.saveSencePos); f("passedSence", r.passedSence);
  f("passLaserDoor", r.passLaserDoor); f("guessItems", r.guessItems); f("guessNum", r.guessNum);
  f("curHour", r.curHour); f("answerGame", r.answerGame); f("perfectPassSence", r.perfectPassSence);
  f("killNum", r.killNum); f("guessQaNum", r.guessQaNum); f("perfectPassNum", r.perfectPassNum);
  f("pickupBoxNum", r.pickupBoxNum);
}

template <class T>
concept Record = requires(T& t) { Fields(t, [](const char*, auto&) {}); };
/// Records that the save writes with their read-only "Name" and "Desc".
template <class T>
concept NamedRecord = std::is_same_v<T, Weapon_Gun> || std::is_same_v<T, Weapon_Stell> ||
                      std::is_same_v<T, Weapon_Bomb> || std::is_same_v<T, Item>;

// ---- reading ---------------------------------------------------------------------------------
inline void Read(const Json& j, int& v) {
  if (!j.is_number()) throw JsonError("expected a whole number");
  if (j.is_number_float()) {
    const double d = j.get<double>();
    if (!TruncatesToInt(d)) throw JsonError("a number outside the range of a whole number");
    v = static_cast<int>(d);
    return;
  }
  auto i = IntegerIn(j);
  if (!i) throw JsonError("a number outside the range of a whole number");
  v = *i;
}
inline void Read(const Json& j, float& v) {
  if (!j.is_number()) throw JsonError("expected a number");
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    throw JsonError("a number outside the range of a float");
  v = static_cast<float>(d);
}
inline void Read(const Json& j, bool& v) {
  if (!j.is_boolean()) throw JsonError("expected true or false");
  v = j.get<bool>();
}
inline void Read(const Json& j, std::string& v) {
  if (!j.is_string()) throw JsonError("expected a text");
  v = j.get<std::string>();
}
inline void Read(const Json& j, GuardedInt& v) {
  int plain = 0;
  Read(j, plain);
  v.Set(plain);
}
template <Record T> void Read(const Json& j, T& r);
template <class T> void Read(const Json& j, std::vector<T>& v);
template <class T> void Read(const Json& j, OrderedDict<T>& d);
template <class T>
void Read(const Json& j, std::optional<T>& v) {
  if (j.is_null()) {
    v.reset();
    return;
  }
  v.emplace();
  Read(j, *v);
}
template <class T>
void Read(const Json& j, std::vector<T>& v) {
  if (!j.is_array()) throw JsonError("expected a list");
  v.clear();
  v.reserve(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    v.emplace_back();
    if (j[i].is_null()) continue;
    try {
      Read(j[i], v.back());
    } catch (const JsonError& e) {
      throw JsonError("[" + std::to_string(i) + "] " + e.what());
    }
  }
}
template <class T>
void Read(const Json& j, OrderedDict<T>& d) {
  if (!j.is_object()) throw JsonError("expected an object of entries");
  d = {};
  for (auto it = j.begin(); it != j.end(); ++it) {
    T value{};
    try {
      if (!it.value().is_null()) Read(it.value(), value);
    } catch (const JsonError& e) {
      throw JsonError("\"" + it.key() + "\" " + e.what());
    }
    d.Set(it.key(), std::move(value));
  }
}
template <Record T>
void Read(const Json& j, T& r) {
  if (!j.is_object()) throw JsonError("expected an object");
  Fields(r, [&j](const char* name, auto& field) {
    auto it = j.find(name);
    if (it == j.end()) return;  // Missing: the new-record value stays.
    // A null plain value keeps its default; a null optional becomes none.
    constexpr bool nullable = requires { field.reset(); };
    if (it->is_null() && !nullable) return;
    try {
      Read(*it, field);
    } catch (const JsonError& e) {
      throw JsonError(std::string(name) + ": " + e.what());
    }
  });
}

// ---- writing ---------------------------------------------------------------------------------
struct Writer {
  bool english = false;

  Json operator()(int v) const { return v; }
  Json operator()(float v) const { return v; }
  Json operator()(bool v) const { return v; }
  Json operator()(const std::string& v) const { return v; }
  Json operator()(const GuardedInt& v) const { return v.Get(); }
  template <class T>
  Json operator()(const std::optional<T>& v) const {
    return v ? (*this)(*v) : Json(nullptr);
  }
  template <class T>
  Json operator()(const std::vector<T>& v) const {
    Json out = Json::array();
    for (const T& item : v) out.push_back((*this)(item));
    return out;
  }
  template <class T>
  Json operator()(const OrderedDict<T>& d) const {
    Json out = Json::object();
    for (const auto& [key, value] : d) out[key] = (*this)(value);
    return out;
  }
  template <Record T>
  Json operator()(const T& r) const {
    Json out = Json::object();
    Fields(const_cast<T&>(r), [&](const char* name, const auto& field) { out[name] = (*this)(field); });
    if constexpr (NamedRecord<T>) {
      out["Name"] = r.Name(english);
      out["Desc"] = r.Desc(english);
    }
    return out;
  }
};

}  // namespace game::json_codec
