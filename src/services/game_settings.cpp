// Reading the settings files: strict members, typed values, and no value ever logged.
#include "services/game_settings.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/data_folder.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace game {
namespace {
using Json = nlohmann::ordered_json;

bool Apply(const std::string& text, const std::string& where, GameSettings& s) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const std::exception& e) {
    eng::log::Error("{}: not JSON: {}", where, e.what());
    return false;
  }
  if (!j.is_object()) {
    eng::log::Error("{}: expected an object of settings", where);
    return false;
  }
  auto text_ = [](std::string& f) { return [&f](const Json& v) { f = v.get<std::string>(); return v.is_string(); }; };
  auto flag = [](bool& f) { return [&f](const Json& v) { return v.is_boolean() && ((f = v.get<bool>()), true); }; };
  auto whole = [](int& f) {
    return [&f](const Json& v) { return v.is_number_integer() && ((f = v.get<int>()), true); };
  };
  const std::map<std::string, std::function<bool(const Json&)>> members = {
      {"encryptKey", text_(s.encryptKey)}, {"isNet", flag(s.isNet)},           {"serverHost", text_(s.serverHost)},
      {"probeHost", text_(s.probeHost)},   {"serverPort", whole(s.serverPort)}, {"userId", text_(s.userId)},
      {"developer", flag(s.developer)},
      {"probePort", whole(s.probePort)},
  };
  bool ok = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    auto m = members.find(it.key());
    if (m == members.end()) {
      eng::log::Error("{}: unknown setting \"{}\"", where, it.key());
      ok = false;
      continue;
    }
    bool good = false;
    try {
      good = m->second(it.value());
    } catch (const std::exception&) {
      good = false;
    }
    if (!good) {
      eng::log::Error("{}: setting \"{}\" has the wrong kind of value", where, it.key());
      ok = false;
    }
  }
  return ok;
}

}  // namespace

GameSettings& GameSettings::Current() {
  static GameSettings settings;
  return settings;
}

bool GameSettings::Load() {
  GameSettings& s = Current();
  bool ok = true;
  if (auto shipped = eng::Resources::ReadText(kShippedResource, {".json"})) {
    ok = Apply(*shipped, std::string(kShippedResource) + ".json", s);
  } else {
    eng::log::Error("the settings file {}.json is missing", kShippedResource);
    ok = false;
  }
  const auto own = eng::DataFolder::Path() / kOverrideFile;
  if (std::ifstream in(own); in) {
    std::stringstream text;
    text << in.rdbuf();
    ok = Apply(text.str(), own.string(), s) && ok;
  }
  if (!s.encryptKey.empty() && s.encryptKey.size() != 8) {
    eng::log::Error("setting \"encryptKey\" must be 8 ASCII characters");
    ok = false;
  }
  return ok;
}

}  // namespace game
