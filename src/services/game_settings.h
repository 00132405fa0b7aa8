// The game's settings: shipped in content/settings/game_settings.json, each member overridable
// by the same member in settings.json of the data folder, and then in a file named at start-up
// (the playtest tool's --settings, which points a route at a test's own server). The app loads
// them at start-up.
#pragma once

#include <filesystem>
#include <string>

namespace game {

struct GameSettings {
  static constexpr const char* kShippedResource = "settings/game_settings";
  static constexpr const char* kOverrideFile = "settings.json";
  static constexpr int kLowestPort = 1;
  static constexpr int kHighestPort = 65535;
  static constexpr size_t kLongestHost = 253;  ///< Characters of a DNS name.

  std::string platform = "desktop";  ///< "desktop", "android" or "ios"; from the command line.
  std::string encryptKey;            ///< 8 ASCII characters: the save and server cipher key.
  bool isNet = false;                ///< Online mode: progress goes to the game server.
  std::string serverHost;
  std::string probeHost;  ///< Asked first to learn whether the network is reachable.
  int serverPort = 0;
  int probePort = 0;  ///< Port of the probe host.
  std::string userId;  ///< Identifier the server protocol sends with every login.
  bool developer = false;  ///< Cheat and test keys; off in what players get.

  bool IsMobile() const { return platform == "android" || platform == "ios"; }

  /// The settings of this run.
  static GameSettings& Current();
  /// Reads the shipped file, then the data folder's overrides, then `extraFile` (when given; it
  /// must exist) into Current(). False, with every problem logged (never a value), when a file is
  /// broken or a value is out of range (a port outside 1 to 65535, a host that is empty in online
  /// mode or holds spaces or control characters); what could be read is kept.
  static bool Load(const std::filesystem::path& extraFile = {});
};

}  // namespace game
