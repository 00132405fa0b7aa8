// Loading and checking the configuration tables.
#include "services/config_manager.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/preferences.h"
#include "services/game_settings.h"
#include "services/records/new_game.h"
#include "services/records/recipe_text.h"

#include <set>

namespace game {
namespace {
constexpr const char* kFolder = "config/";
const char* const kTipVariants[] = {"loadingTipConf_en", "loadingTipConf_tw"};

constexpr std::string_view kRecipeType = "formula", kNoRecipe = "none";

/// A picture name from a table that would reach outside its picture folder.
bool LeavesFolder(std::string_view name) {
  // Any ".." is refused, even inside a plain name such as "a..b".
  return name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
         name.find("..") != std::string_view::npos;
}

// The index counts from 0 and the message from 1, so index 0 reads "row 1".
std::string Row(const char* table, size_t index, int itemId) {
  return std::string(kFolder) + table + ".json: row " + std::to_string(index + 1) + " (item " +
         std::to_string(itemId) + ")";
}

// `name` picks the table that Parse fills and `resource` the file it is read from; they differ for
// the tip variants, which are parsed as loadingTipConf. A failure adds one line to `errors` and
// leaves it to the caller whether to go on.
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
  // The result of LoadOne is ignored on purpose of the loop: a missing or broken table does not
  // stop the ones after it, and one run gathers the problems of them all.
  for (const std::string& name : ConfigTables::TableNames(isPc)) LoadOne(name, name, tables, errors);
}

std::vector<std::string> CheckConfigTables() {
  std::vector<std::string> errors;
  // `touch` receives the full set of the non-PC build, while `desk` receives just the PC side
  // missions and keeps its other tables at their defaults, so the checks below read everything
  // else from `touch`.
  ConfigTables touch, desk;
  LoadConfigTables(false, touch, errors);
  LoadOne("mission_attribute_pc", "mission_attribute_pc", desk, errors);
  for (const char* variant : kTipVariants) {
    ConfigTables tips;
    LoadOne("loadingTipConf", variant, tips, errors);
    // The variants must match the base table in length. One that failed to load has no tips, so it
    // usually gets this message as well as its own.
    if (tips.loadingTip.size() != touch.loadingTip.size())
      errors.push_back(std::string(kFolder) + variant + ".json: not as many tips as loadingTipConf");
  }
  std::set<int> items;
  for (const Item& i : touch.Items) items.insert(i.Item_Id);
  auto need = [&](int id, const std::string& where) {
    // An id of 0 stands for no item and passes; any other id needs a record in the item table.
    if (id != 0 && !items.count(id)) errors.push_back(where + ": item " + std::to_string(id) + " has no record");
  };
  const GameSetting& gs = touch.gameSetting;
  need(gs.Player_Gun_Id, "config/gamesetting");
  need(gs.Player_Stell_Id, "config/gamesetting");
  need(gs.Player_Bomb_Id, "config/gamesetting");
  need(kPowerCellId, "the new game");
  for (const Weapon_Gun& g : touch.Guns) {
    need(g.Item_Id, "config/weapon_gun");
    // A gun needs two item records: its own, and its ammunition under the gun's id times
    // kAmmoIdFactor.
    need(g.Item_Id * kAmmoIdFactor, "config/weapon_gun (ammunition)");
  }
  for (const Weapon_Stell& s : touch.Stells) need(s.Item_Id, "config/weapon_stell");
  for (const Weapon_Bomb& b : touch.Bombs) need(b.Item_Id, "config/weapon_bomb");
  for (const ShopItem& s : touch.ShopItems) need(s.Item_Id, "config/shop_item");
  for (const WeaponAttribute& a : touch.WeaponAttribures) need(a.Item_Id, "config/weapon_attribute");
  // Both side-mission tables go through the same test. A mission with a CoinNum of 1 or more is
  // not asked for an award item; below 1, its AwardId must be 0 or have a record.
  for (const auto* table : {&touch.SysMissionConfs, &desk.SysMissionConfs})
    for (const MissionAttribute& m : *table)
      if (m.CoinNum < 1) need(m.AwardId, "side mission " + std::to_string(m.MissionId));
  for (const GuessItem& q : touch.guessItems) need(q.awardId, "quiz question " + std::to_string(q.guessId));
  for (std::string& e : CheckShopTables(touch)) errors.push_back(std::move(e));
  return errors;
}

std::vector<std::string> CheckShopTables(const ConfigTables& tables) {
  std::vector<std::string> errors;
  // Both sets are filled before any row is checked, so a recipe may name an item that stands later
  // in the table.
  std::set<int> items, priced;
  for (const Item& i : tables.Items) items.insert(i.Item_Id);
  for (const WeaponAttribute& a : tables.WeaponAttribures) priced.insert(a.Item_Id);
  for (size_t row = 0; row < tables.Items.size(); ++row) {
    const Item& item = tables.Items[row];
    for (const std::string* name : {&item.Icon, &item.Image})
      if (LeavesFolder(*name)) errors.push_back(Row("items", row, item.Item_Id) + ": picture \"" + *name + "\" leaves its folder");
    // Only items of the recipe type whose Formula is not "none" are parsed; for the others,
    // Formula and Effect are left unread here.
    if (item.Type != kRecipeType || item.Formula == kNoRecipe) continue;
    auto parts = ParseFormula(item.Formula);
    if (!parts) errors.push_back(Row("items", row, item.Item_Id) + ": Formula \"" + item.Formula + "\" is not id,quantity|id,quantity…");
    auto product = ParseEffect(item.Effect);
    if (!product) errors.push_back(Row("items", row, item.Item_Id) + ": Effect \"" + item.Effect + "\" is not id,quantity");
    // The product joins the ingredients so that one loop checks them all. If the Effect does not
    // parse, the ingredients are still checked; if the Formula does not parse, the loop runs over
    // an empty list, and the product's id is not looked up.
    if (parts && product) parts->push_back(*product);
    for (const ItemCount& part : parts.value_or(std::vector<ItemCount>{}))
      if (!items.count(part.id))
        errors.push_back(Row("items", row, item.Item_Id) + ": recipe names item " + std::to_string(part.id) + ", which has no record");
  }
  for (size_t row = 0; row < tables.ShopItems.size(); ++row) {
    const ShopItem& sold = tables.ShopItems[row];
    // The two tests are independent, so one shop row can add two problems.
    if (sold.ShopId.empty()) errors.push_back(Row("shop_item", row, sold.Item_Id) + ": ShopId names no shop");
    if (!priced.count(sold.Item_Id)) errors.push_back(Row("shop_item", row, sold.Item_Id) + ": no price in config/weapon_attribute");
  }
  return errors;
}

void ConfigManager::Describe(eng::Type<ConfigManager>& type) { type.Base<GamePause>(); }

void ConfigManager::OnCreate() {
  // The base step has to run first, because isDuplicate() is asked right after it; a duplicate
  // leaves before it reads any table.
  Singleton::OnCreate();
  if (isDuplicate()) return;
  // Set before the tables are loaded, since it decides which table names LoadConfigTables goes
  // through. Auto-aim depends on it too: off the PC it stays false whatever the preference says.
  isPc = !GameSettings::Current().IsMobile();
  // No stored choice counts as auto-aim; only the settings layer writes "noAuto".
  isAutoAim = isPc && eng::Preferences::GetString(kAimPreference, "auto") == "auto";
  std::vector<std::string> errors;
  LoadConfigTables(isPc, tables_, errors);
  for (std::string& e : CheckShopTables(tables_)) errors.push_back(std::move(e));
  // Problems are logged and nothing more: the game goes on with the tables that did load.
  for (const std::string& e : errors) eng::log::Error("{}", e);
}

}  // namespace game
