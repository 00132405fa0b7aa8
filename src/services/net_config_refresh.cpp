// The configuration refresh over the server link.
#include "services/net_config_refresh.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "services/config_manager.h"
#include "services/game_settings.h"
#include "services/records/net_codec.h"
#include "services/socket_net.h"

#include <filesystem>

namespace game {
namespace {
/// The tables the refresh reads again from the resources, without waiting for the server.
const char* const kLocalTables[] = {"gamesetting", "mission_attribute", "builder_attribute", "camp_attribute"};
}  // namespace

// An empty name passes, so an item without a picture does not stop a refresh. The colon test turns
// away drive-letter forms such as "C:icons/a".
bool IsContentPath(const std::string& path) {
  if (path.empty()) return true;
  if (path.front() == '/' || path.front() == '\\' || path.find(':') != std::string::npos) return false;
  // Whole path parts are compared, so "icons/../a" is refused while "icons/a..b" passes.
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") return false;
  // Where the backslash is no path separator, "icons\..\a" is a single part to the loop above, so
  // those forms are sought as plain text.
  return path.find("..\\") == std::string::npos && path.find("\\..") == std::string::npos;
}

std::optional<ConfigTables> LoadConfOver(const std::string& param, const ConfigTables& current) {
  std::string problem;
  auto reply = net::ParseReply(param, &problem);
  if (!reply) {
    eng::log::Error("configuration refresh: {}", problem);
    return std::nullopt;
  }
  // A reply without a status compares unequal here too, and is logged as -1.
  if (reply->statusCode != net::kStatusOk) {
    eng::log::Error("configuration refresh: the server answered status {}", reply->statusCode.value_or(-1));
    return std::nullopt;
  }
  // Parsing goes into a copy: an early return drops it with whatever was already parsed, and
  // tables the reply does not carry keep their current content.
  ConfigTables fresh = current;
  for (const auto& [member, table] : net::kConfigurationTables) {
    const std::string* text = reply->Table(member);
    if (!text) {
      eng::log::Error("configuration refresh: the reply lacks \"{}\"; no table changed", member);
      return std::nullopt;
    }
    if (!fresh.Parse(table, *text, &problem)) {
      eng::log::Error("configuration refresh: \"{}\" does not read ({}); no table changed", member, problem);
      return std::nullopt;
    }
  }
  // Runs after the last table has parsed, so it sees the item list exactly as it would be swapped
  // in; one bad picture name refuses all tables.
  for (const Item& item : fresh.Items)
    if (!IsContentPath(item.Icon) || !IsContentPath(item.Image)) {
      eng::log::Error("configuration refresh: item {} names a picture outside the content; no table changed",
                      item.Item_Id);
      return std::nullopt;
    }
  return fresh;
}

bool LoadConf() {
  if (!GameSettings::Current().developer) {
    eng::log::Warn("configuration refresh: only with the developer setting");
    return false;
  }
  // The handler reads config->tables() when it runs, not when the request is sent, so a reply
  // arriving later builds on the local tables swapped in below rather than undoing them.
  SocketNet::GetInstance().SendMessage(net::ConfigurationRequest(GameSettings::Current().userId),
                                       [](const std::string& reply) {
                                         ConfigManager* config = ConfigManager::Instance();
                                         if (auto fresh = LoadConfOver(reply, config->tables()))
                                           config->ReplaceTables(std::move(*fresh));
                                       });
  ConfigManager* config = ConfigManager::Instance();
  ConfigTables tables = config->tables();
  // Unlike the reply, this is not all or nothing: a table that is missing or does not parse is
  // logged, and the loop and the swap still go on.
  for (const char* name : kLocalTables) {
    std::string problem;
    auto text = eng::Resources::ReadText(std::string("config/") + name, {".json"});
    if (!text || !tables.Parse(name, *text, &problem))
      eng::log::Error("config/{}.json: {}", name, text ? problem : "missing");
  }
  config->ReplaceTables(std::move(tables));
  // True means the request was handed to the link; a reply refused later shows only in the log.
  return true;
}

}  // namespace game
