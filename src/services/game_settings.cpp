// Reading the settings files: strict members, typed values, and no value ever logged.
#include "services/game_settings.h"

#include "engine/core/log.h"
#include "engine/core/run_context.h"
#include "engine/core/resources.h"
#include "engine/platform/data_folder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace game {
namespace {
using Json = nlohmann::ordered_json;

// Copies the members present in `text` into `s` and leaves the others as they were, which is what
// lets a later file override an earlier one. Members are applied one by one: a bad one makes the
// result false, but the rest are still applied, so `s` may have changed even when this returns
// false.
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
  // For a value that is not a string, get throws before the assignment, so the field keeps its old
  // value and the loop below catches the exception.
  auto text_ = [](std::string& f) { return [&f](const Json& v) { f = v.get<std::string>(); return v.is_string(); }; };
  // The type is tested first and the comma expression then assigns and yields true, so storing
  // `false` still counts as success.
  auto flag = [](bool& f) { return [&f](const Json& v) { return v.is_boolean() && ((f = v.get<bool>()), true); }; };
  // 80 is accepted, while 80.5 and "80" are refused and leave the field alone.
  auto whole = [](int& f) {
    return [&f](const Json& v) { return v.is_number_integer() && ((f = v.get<int>()), true); };
  };
  // The setters hold references to fields of `s`, so the map must not outlive this call.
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

// An unreadable file gives nullopt, while an empty one gives an empty string, which Apply then
// rejects as not being JSON.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsHostName(const std::string& host) {
  if (host.empty() || host.size() > GameSettings::kLongestHost) return false;
  return std::none_of(host.begin(), host.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up are negative and would count as below the space;
    // the cast lets them pass.
    const auto u = static_cast<unsigned char>(c);
    return u <= ' ' || u == 0x7F;  // spaces and control characters
  });
}

bool IsPort(int port) { return port >= GameSettings::kLowestPort && port <= GameSettings::kHighestPort; }

/// The values' ranges, whichever file set them.
bool Valid(const GameSettings& s) {
  bool ok = true;
  // Logs and carries on, so one run reports every bad setting.
  auto bad = [&ok](const char* what) {
    eng::log::Error("setting {}", what);
    ok = false;
  };
  if (!s.encryptKey.empty() && s.encryptKey.size() != 8) bad("\"encryptKey\" must be 8 ASCII characters");
  // The online mode needs somewhere to go; offline, the server members are not used.
  if (s.isNet || !s.serverHost.empty())
    if (!IsHostName(s.serverHost)) bad("\"serverHost\" must be a host name or address without spaces");
  // Offline, port 0 means unset and passes; any other port is checked even then.
  if (s.isNet || s.serverPort != 0)
    if (!IsPort(s.serverPort)) bad("\"serverPort\" must be a port from 1 to 65535");
  // An empty probe host means no probe (always reachable); its port then goes unused.
  if (!s.probeHost.empty()) {
    if (!IsHostName(s.probeHost)) bad("\"probeHost\" must be a host name or address without spaces");
    if (!IsPort(s.probePort)) bad("\"probePort\" must be a port from 1 to 65535");
  }
  return ok;
}

}  // namespace

// Load fills this same object, so what it read stays visible here even after it returned false.
GameSettings& GameSettings::Current() { return eng::RunContext::Current().Part<GameSettings>(); }

// Applies the shipped file, the one in the data folder, then `extraFile`, each over the last: a
// serverPort of 8000 shipped and 9000 in the data folder ends as 9000.
bool GameSettings::Load(const std::filesystem::path& extraFile) {
  GameSettings& s = Current();
  bool ok = true;
  if (auto shipped = eng::Resources::ReadText(kShippedResource, {".json"})) {
    ok = Apply(*shipped, std::string(kShippedResource) + ".json", s);
  } else {
    eng::log::Error("the settings file {}.json is missing", kShippedResource);
    ok = false;
  }
  const auto own = eng::DataFolder::Path() / kOverrideFile;
  // This file is optional, so its absence is no error, unlike a named `extraFile`. Apply stands
  // left of && so that it runs even after an earlier failure.
  if (auto text = ReadWhole(own)) ok = Apply(*text, own.string(), s) && ok;
  if (!extraFile.empty()) {
    if (auto text = ReadWhole(extraFile)) {
      ok = Apply(*text, extraFile.string(), s) && ok;
    } else {
      eng::log::Error("the settings file {} cannot be read", extraFile.string());
      ok = false;
    }
  }
  // Ranges are checked on the merged result, since one file may set isNet and another serverHost.
  // Valid comes first so its errors are logged even when `ok` is already false.
  return Valid(s) && ok;
}

}  // namespace game
