// The developer's configuration refresh (ConfigManager.LoadConf): fresh weapon, item and shop
// tables from the game server, swapped in whole on the main thread, or not at all.
#pragma once

#include "services/records/config_tables.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

class NetRequest;

/// Sends the configuration request (only with the developer setting on; false otherwise) and
/// reloads the four local tables it leaves to the resources. The six tables are swapped when
/// the reply arrives.
bool LoadConf();
/// The reply handler: statusCode 0 and all six tables parsing into a copy of `current`, with no
/// item picture path leaving the content root; nothing, with the reason logged, otherwise.
std::optional<ConfigTables> LoadConfOver(const std::string& param, const ConfigTables& current);
/// A picture name that stays inside the content root: relative, without "..".
bool IsContentPath(const std::string& path);

}  // namespace game
