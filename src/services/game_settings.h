// The game's settings: shipped in content/settings/game_settings.json, each member overridable
// by the same member in settings.json of the data folder. The app loads them at start-up.
#pragma once

#include <string>

namespace game {

struct GameSettings {
  static constexpr const char* kShippedResource = "settings/game_settings";
  static constexpr const char* kOverrideFile = "settings.json";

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
  /// Reads the shipped file, then the data folder's overrides, into Current(). False, with every
  /// problem logged (never a value), when a file is broken; what could be read is kept.
  static bool Load();
};

}  // namespace game
