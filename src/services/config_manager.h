// The configuration singleton: the platform flags and every table under "config/", read once
// when it wakes, with the look-ups by id.
#pragma once

#include "services/records/config_tables.h"
#include "services/singleton.h"

#include <string>
#include <vector>

namespace game {

/// Reads every table into `tables`; the problems, with the table's path, go into `errors`.
void LoadConfigTables(bool isPc, ConfigTables& tables, std::vector<std::string>& errors);
/// What a content check does: every table and tip file parses, with both side-mission tables,
/// and every item id the tables name has an item record.
std::vector<std::string> CheckConfigTables();
/// The shop's and the crafting's rules over loaded tables, each problem with its table and row:
/// a shop row without shops or prices, a recipe whose ingredients or product do not read as
/// "id,quantity" or name no item, an icon or picture name that would leave its folder.
std::vector<std::string> CheckShopTables(const ConfigTables& tables);

/// Instance() keeps the first one made and is never empty while a world runs; Existing() is
/// empty until one is made (see Singleton).
class ConfigManager final : public Singleton<ConfigManager> {
 public:
  static constexpr const char* kAimPreference = "curAim";
  static constexpr const char* kNoAutoAim = "noAuto";

  static void Describe(eng::Type<ConfigManager>& type);

  const ConfigTables& tables() const { return tables_; }
  const GameSetting& gameSetting() const { return tables_.gameSetting; }
  bool EnglishNames() const { return tables_.gameSetting.EnglishNames(); }
  /// Swaps in other tables whole (a server's refresh, or a test's own tables).
  void ReplaceTables(ConfigTables tables) { tables_ = std::move(tables); }

  bool isPc = false;
  bool isAutoAim = false;

 protected:
  void OnCreate() override;

 private:
  ConfigTables tables_;
};

}  // namespace game
