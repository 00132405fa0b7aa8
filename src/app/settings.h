// Start-up settings from the command line and the environment.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct Settings {
  std::string scene = "AlertSence";  ///< Scene to start in: the start-up screen.
  bool headless = false;          ///< No window: frames run back to back.
  int frames = -1;                ///< Stop after this many frames (-1: until closed).
  uint64_t seed = 1;
  std::filesystem::path dataDir;  ///< Empty: the player's own data folder.
  std::string platform = "desktop";  ///< "desktop", "android" or "ios": which controls and rules apply.
  /// Window pixels when above 0 (playtest's --window: a phone's screen); else the default.
  int windowWidth = 0, windowHeight = 0;
  std::string language;              ///< "cn", "en" or "tw" to override the saved choice; empty keeps it.
  std::vector<std::filesystem::path> contentRoots;
  /// A settings file read after the shipped one and the data folder's (the playtest tool's
  /// --settings: a route's own server); empty: none.
  std::filesystem::path settingsFile;
};

/// Content roots: $HOUNDFALL_CONTENT (colon-separated), else the source tree's content/ and
/// what the content build wrote into the build tree, so nothing needs installing.
std::vector<std::filesystem::path> DefaultContentRoots();

/// The log of the last run, in the data folder (the run before it is kept as "houndfall.log.1").
inline constexpr const char* kLogFile = "houndfall.log";

/// Applies settings that do not depend on a world: data folder and its log file, content roots,
/// layers.
bool ApplyProcessSettings(const Settings& s);

}  // namespace app
