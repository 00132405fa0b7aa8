/*
 * Turns the start-up settings into process-wide state before a world exists. The steps build on
 * each other: the data folder decides where the log goes, and the content roots must be set before
 * the project is loaded from them. The first failing step ends the sequence with false, leaving
 * the earlier ones applied.
 */
#include "app/settings.h"

#include "engine/content/project.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "services/game_settings.h"

#include <cstdlib>
#include <sstream>

namespace app {

std::vector<std::filesystem::path> DefaultContentRoots() {
  std::vector<std::filesystem::path> roots;
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("HOUNDFALL_CONTENT"); env && *env) {
    std::stringstream ss(env);
    std::string part;
    // Empty parts are skipped: "a::b" gives the roots a and b, in that order.
    while (std::getline(ss, part, ':'))
      if (!part.empty()) roots.emplace_back(part);
    return roots;
  }
  roots.emplace_back(std::filesystem::path(HOUNDFALL_SOURCE_DIR) / "content");
  roots.emplace_back(std::filesystem::path(HOUNDFALL_BUILD_DIR) / "content");
  return roots;
}

bool ApplyProcessSettings(const Settings& s) {
  if (!s.dataDir.empty()) eng::DataFolder::Set(s.dataDir);
  eng::log::KeepFile(eng::DataFolder::Path() / kLogFile);
  eng::Preferences::Reload();
  // Follows Reload, so the override lands on the freshly read preferences; an empty language
  // leaves the saved choice alone.
  if (!s.language.empty()) {
    if (s.language != "cn" && s.language != "en" && s.language != "tw") {
      eng::log::Error("unknown language '{}' (cn, en or tw)", s.language);
      return false;
    }
    eng::Preferences::SetString("curLan", s.language);
  }
  if (s.platform != "desktop" && s.platform != "android" && s.platform != "ios") {
    eng::log::Error("unknown platform '{}' (desktop, android or ios)", s.platform);
    return false;
  }
  // Roots given in the settings replace the defaults entirely, including those from the
  // environment.
  eng::Resources::SetRoots(s.contentRoots.empty() ? DefaultContentRoots() : s.contentRoots);
  if (!eng::LoadProject()) return false;
  game::GameSettings::Current().platform = s.platform;
  return game::GameSettings::Load(s.settingsFile);
}

}  // namespace app
