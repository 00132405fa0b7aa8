// Loading and checking the configuration tables.
#include "services/config_manager.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/preferences.h"
#include "services/game_settings.h"
#include "services/records/new_game.h"

#include <set>

namespace game {
namespace {
constexpr const char* kFolder = "config/";
const char* const kTipVariants[] = {"loadingTipConf_en", "loadingTipConf_tw"};

bool LoadOne(const std::string& name, const std::string& resource, ConfigTables& tables,
             std::vector<std::string>& errors) {
  const std::string path = kFolder + resource;
  auto text = eng::Resources::ReadText(path, {".json"});
  if (!text) {
    errors.push_back(path + ".json: missing");
    return false;
  }
  std::string problem;
  if (!tables.Parse(name, *text, &problem)) {
    errors.push_back(path + ".json: " + problem);
    return false;
  }
  return true;
}
}  // namespace

void LoadConfigTables(bool isPc, ConfigTables& tables, std::vector<std::string>& errors) {
  for (const std::string& name : ConfigTables::TableNames(isPc)) LoadOne(name, name, tables, errors);
}

std::vector<std::string> CheckConfigTables() {
  std::vector<std::string> errors;
  ConfigTables touch, desk;
  LoadConfigTables(false, touch, errors);
  LoadOne("mission_attribute_pc", "mission_attribute_pc", desk, errors);
  for (const char* variant : kTipVariants) {
    ConfigTables tips;
    LoadOne("loadingTipConf", variant, tips, errors);
    if (tips.loadingTip.size() != touch.loadingTip.size())
      errors.push_back(std::string(kFolder) + variant + ".json: not as many tips as loadingTipConf");
  }
  std::set<int> items;
  for (const Item& i : touch.Items) items.insert(i.Item_Id);
  auto need = [&](int id, const std::string& where) {
    if (id != 0 && !items.count(id)) errors.push_back(where + ": item " + std::to_string(id) + " has no record");
  };
  const GameSetting& gs = touch.gameSetting;
  need(gs.Player_Gun_Id, "config/gamesetting");
  need(gs.Player_Stell_Id, "config/gamesetting");
  need(gs.Player_Bomb_Id, "config/gamesetting");
  need(kPowerCellId, "the new game");
  for (const Weapon_Gun& g : touch.Guns) {
    need(g.Item_Id, "config/weapon_gun");
    need(g.Item_Id * kAmmoIdFactor, "config/weapon_gun (ammunition)");
  }
  for (const Weapon_Stell& s : touch.Stells) need(s.Item_Id, "config/weapon_stell");
  for (const Weapon_Bomb& b : touch.Bombs) need(b.Item_Id, "config/weapon_bomb");
  for (const ShopItem& s : touch.ShopItems) need(s.Item_Id, "config/shop_item");
  for (const WeaponAttribute& a : touch.WeaponAttribures) need(a.Item_Id, "config/weapon_attribute");
  for (const auto* table : {&touch.SysMissionConfs, &desk.SysMissionConfs})
    for (const MissionAttribute& m : *table)
      if (m.CoinNum < 1) need(m.AwardId, "side mission " + std::to_string(m.MissionId));
  for (const GuessItem& q : touch.guessItems) need(q.awardId, "quiz question " + std::to_string(q.guessId));
  return errors;
}

void ConfigManager::Describe(eng::Type<ConfigManager>& type) { type.Base<GamePause>(); }

void ConfigManager::OnCreate() {
  Singleton::OnCreate();
  if (isDuplicate()) return;
  isPc = !GameSettings::Current().IsMobile();
  // No stored choice counts as auto-aim; only the settings layer writes "noAuto".
  isAutoAim = isPc && eng::Preferences::GetString(kAimPreference, "auto") == "auto";
  std::vector<std::string> errors;
  LoadConfigTables(isPc, tables_, errors);
  for (const std::string& e : errors) eng::log::Error("{}", e);
}

}  // namespace game
