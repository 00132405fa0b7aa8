// Route checks of the saved game: paths into its JSON, compared as the route writes them.
#include "route.h"

#include "services/config_manager.h"
#include "services/memery_manager.h"
#include "services/records/memery_json.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace playtest {
namespace {

std::string Shown(const nlohmann::json& j) { return j.is_string() ? j.get<std::string>() : j.dump(); }

bool Same(const nlohmann::json& have, const eng::Value& want) {
  const std::string& text = want.AsString();
  // ">= N" and "<= N" bound a number where the exact figure is not the point.
  if (have.is_number() && text.size() > 2 && (text.starts_with(">=") || text.starts_with("<="))) {
    double bound = 0;
    try {
      bound = std::stod(text.substr(2));
    } catch (const std::exception&) {
      throw eng::LoadError(want.mark(), "'" + text + "' is no bound such as '>= 10'");
    }
    return text[0] == '>' ? have.get<double>() >= bound - 1e-6 : have.get<double>() <= bound + 1e-6;
  }
  if (have.is_number()) {
    try {
      return std::abs(have.get<double>() - want.AsNumber()) < 1e-6;
    } catch (const eng::LoadError&) {
      return false;
    }
  }
  if (have.is_boolean()) return (text == "true") == have.get<bool>() && (text == "true" || text == "false");
  return Shown(have) == text;
}

}  // namespace

std::string SaveMismatch(const eng::Value& expected, bool onDisk) {
  if (!expected.IsMap()) throw eng::LoadError(expected.mark(), "save checks take a map such as {curMissionId: 2}");
  std::optional<game::MemeryData> data;
  if (onDisk) {
    data = game::MemeryManager::Instance().GetDiskMemeryCountData();
    if (!data) return "there is no readable save file";
  } else {
    data = game::MemeryManager::Instance().memeryData;
  }
  const nlohmann::json root =
      nlohmann::json::parse(game::MemeryDataToJson(*data, game::ConfigManager::Instance()->EnglishNames()));
  const char* where = onDisk ? "the save file" : "the saved game";
  for (const auto& [path, want] : expected.Entries()) {
    const nlohmann::json* at = &root;
    size_t from = 0;
    while (from <= path.size()) {
      const size_t slash = std::min(path.find('/', from), path.size());
      const std::string key = path.substr(from, slash - from);
      from = slash + 1;
      if (at->is_object() && at->contains(key)) {
        at = &(*at)[key];
      } else if (at->is_array() && !key.empty() && key.find_first_not_of("0123456789") == std::string::npos &&
                 std::stoul(key) < at->size()) {
        at = &(*at)[std::stoul(key)];
      } else {
        return std::string(where) + " has no '" + path + "'";
      }
    }
    if (!Same(*at, want)) return std::string(where) + " has " + path + " = " + Shown(*at) + ", not " + want.AsString();
  }
  return {};
}

}  // namespace playtest
