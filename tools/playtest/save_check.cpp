// Route checks of the saved game: paths into its JSON, compared as the route writes them.
#include "route.h"

#include "services/config_manager.h"
#include "services/memery_manager.h"
#include "services/records/memery_json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>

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
  // Anything else written against a number ("< 520", "many") is a slip in the route: said as such,
  // not taken for a figure the game failed to reach (an `until` would wait for it in vain).
  if (have.is_number()) return std::abs(have.get<double>() - want.AsNumber()) < 1e-6;
  if (have.is_boolean()) return (text == "true") == have.get<bool>() && (text == "true" || text == "false");
  return Shown(have) == text;
}

/// What a chapter hands on to the next: the missions, the continue point, the passed scenes and the
/// bag. Gold, health and counters depend on how well it was played and are left out.
constexpr const char* kHandedOn[] = {"curMissionId", "missionDic",      "sysMissionDic",    "saveSenceName",
                                     "saveSencePos", "passedSence",     "perfectPassSence", "playerBag"};

/// Each leaf where `fresh` differs from `kept`, as "path: kept K, fresh F"; lists are compared whole.
void Differences(const std::string& path, const nlohmann::json& kept, const nlohmann::json& fresh,
                 std::vector<std::string>& out) {
  if (kept.is_object() && fresh.is_object()) {
    for (const auto& [key, value] : kept.items())
      Differences(path + "/" + key, value, fresh.contains(key) ? fresh[key] : nlohmann::json(), out);
    for (const auto& [key, value] : fresh.items())
      if (!kept.contains(key)) Differences(path + "/" + key, nlohmann::json(), value, out);
    return;
  }
  const bool same = kept.is_number() && fresh.is_number()
                        ? std::abs(kept.get<double>() - fresh.get<double>()) < 1e-3
                        : kept == fresh;
  if (!same) out.push_back(path + ": kept " + (kept.is_null() ? "none" : kept.dump()) + ", fresh " +
                           (fresh.is_null() ? "none" : fresh.dump()));
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::vector<std::string> EndSaveDifferences(const std::string& keptJson, const std::string& freshJson) {
  const auto kept = nlohmann::json::parse(keptJson, nullptr, false);
  const auto fresh = nlohmann::json::parse(freshJson, nullptr, false);
  if (kept.is_discarded() || !kept.is_object()) return {"the kept end save is no JSON object"};
  if (fresh.is_discarded() || !fresh.is_object()) return {"the fresh end save is no JSON object"};
  std::vector<std::string> out;
  for (const char* field : kHandedOn) {
    const nlohmann::json none;
    Differences(field, kept.contains(field) ? kept[field] : none, fresh.contains(field) ? fresh[field] : none, out);
  }
  return out;
}

std::vector<std::string> KeepOrCompareEndSave(const std::filesystem::path& kept, bool rewrite) {
  const auto data = game::MemeryManager::Instance().GetDiskMemeryCountData();
  if (!data) return {"the route ended with no readable save file"};
  const nlohmann::json fresh =
      nlohmann::json::parse(game::MemeryDataToJson(*data, game::ConfigManager::Instance()->EnglishNames()));
  if (rewrite) {
    std::ofstream out(kept, std::ios::binary | std::ios::trunc);
    out << fresh.dump(1) << "\n";
    if (!out) return {"cannot write " + kept.string()};
    return {};
  }
  if (!std::filesystem::exists(kept)) return {kept.string() + " does not exist: run once with --keep-end-save"};
  return EndSaveDifferences(ReadAll(kept), fresh.dump());
}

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
