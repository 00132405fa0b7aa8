// Parsing the "config/" tables and looking records up by id.
#include "services/records/config_tables.h"

#include "services/records/json_codec.h"

#include <functional>
#include <map>

namespace game {
using json_codec::Json;

std::vector<std::string> ConfigTables::TableNames(bool isPc) {
  return {"gamesetting",      "weapon_gun",     "weapon_stell",
          "enemies",          "weapon_bomb",    "shop_item",
          "weapon_attribute", isPc ? "mission_attribute_pc" : "mission_attribute",
          "builder_attribute", "camp_attribute", "guessConf",        "answerGameConf",
          "loadingTipConf",   "enemyPicConf",   "senceConf",
          "items"};
}

bool ConfigTables::Parse(std::string_view name, std::string_view text, std::string* error) {
  // Parse into a fresh value first, so a broken table leaves the loaded one as it was.
  auto into = [&](auto& field) {
    std::remove_reference_t<decltype(field)> parsed{};
    json_codec::Read(json_codec::Parse(text), parsed);
    field = std::move(parsed);
  };
  const std::map<std::string_view, std::function<void()>> tables = {
      {"gamesetting", [&] { into(gameSetting); }},
      {"weapon_gun", [&] { into(Guns); }},
      {"weapon_stell", [&] { into(Stells); }},
      {"enemies", [&] { into(Enemies); }},
      {"weapon_bomb", [&] { into(Bombs); }},
      {"shop_item", [&] { into(ShopItems); }},
      {"weapon_attribute", [&] { into(WeaponAttribures); }},
      {"mission_attribute", [&] { into(SysMissionConfs); }},
      {"mission_attribute_pc", [&] { into(SysMissionConfs); }},
      {"builder_attribute", [&] { into(BuilderConfs); }},
      {"camp_attribute", [&] { into(CampConfs); }},
      {"guessConf", [&] { into(guessItems); }},
      {"answerGameConf", [&] { into(answerGameItems); }},
      {"loadingTipConf", [&] { into(loadingTip); }},
      {"enemyPicConf", [&] { into(picItems); }},
      {"senceConf", [&] { into(sencenames); }},
      {"items", [&] { into(Items); }},
  };
  auto it = tables.find(name);
  if (it == tables.end()) {
    if (error) *error = "no table is called '" + std::string(name) + "'";
    return false;
  }
  try {
    it->second();
    return true;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

namespace {
template <class T, class Pred>
const T* First(const std::vector<T>& table, Pred&& matches) {
  for (const T& record : table)
    if (matches(record)) return &record;
  return nullptr;
}
}  // namespace

const Weapon_Gun& ConfigTables::FindGun(int id) const {
  const auto* r = First(Guns, [id](auto& g) { return g.Item_Id == id; });
  return r ? *r : emptyGun_;
}
const Weapon_Stell& ConfigTables::FindStell(int id) const {
  const auto* r = First(Stells, [id](auto& s) { return s.Item_Id == id; });
  return r ? *r : emptyStell_;
}
const Weapon_Bomb& ConfigTables::FindBomb(int id) const {
  const auto* r = First(Bombs, [id](auto& b) { return b.Item_Id == id; });
  return r ? *r : emptyBomb_;
}
const EnemyAttribute& ConfigTables::FindEmemyAttribute(int id) const {
  const auto* r = First(Enemies, [id](auto& e) { return e.Enemy_Id == id; });
  return r ? *r : emptyEnemy_;
}
const Item* ConfigTables::FindItem(int id) const {
  if (Items.empty()) return &emptyItem_;
  return First(Items, [id](auto& i) { return i.Item_Id == id; });
}
const MissionAttribute* ConfigTables::FindMission(int id) const {
  if (SysMissionConfs.empty()) return nullptr;
  const auto* r = First(SysMissionConfs, [id](auto& m) { return m.MissionId == id; });
  return r ? r : &emptyMission_;
}
const BuilderAttribute* ConfigTables::FindBuildConf(std::string_view type, int level) const {
  return First(BuilderConfs, [&](auto& b) { return b.builderType == type && b.level == level; });
}
const CampAttribute* ConfigTables::FindBuildConf(int level) const {
  return First(CampConfs, [level](auto& c) { return c.level == level; });
}

}  // namespace game
