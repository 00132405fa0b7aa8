// Fuzzes the configuration tables: the first byte picks the table, the rest is its JSON text.
#include "services/records/config_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  static const std::vector<std::string> names = [] {
    auto all = game::ConfigTables::TableNames(true);
    all.push_back("mission_attribute");
    return all;
  }();
  const std::string& name = names[bytes[0] % names.size()];
  const std::string_view text(reinterpret_cast<const char*>(bytes + 1), size - 1);
  game::ConfigTables tables;
  std::string error;
  if (tables.Parse(name, text, &error)) {
    // The look-ups the game makes on a loaded table.
    (void)tables.FindGun(15);
    (void)tables.FindItem(1500);
    (void)tables.FindMission(1);
    (void)tables.FindBuildConf("ArrawTower", 1);
    (void)tables.FindBuildConf(1);
  }
  return 0;
}
