// Seeing a level while making it: the open window reloads its scene when the scene's file changes,
// with the camera kept where it was.
#pragma once

#include "engine/core/world.h"

#include <filesystem>
#include <string>

namespace playtest {

class SceneWatch {
 public:
  static constexpr double kLookSeconds = 0.5;  ///< Real seconds between looks at the file.

  explicit SceneWatch(eng::World& world);

  /// Looks at the current scene's file, at most every kLookSeconds; when it changed, loads the
  /// scene again and puts the camera back. A broken file prints its problems and the scene on
  /// screen stays. True when the scene was loaded again.
  bool Poll();

 private:
  std::filesystem::file_time_type Stamp(const std::string& scene) const;

  eng::World& world_;
  std::string scene_;
  std::filesystem::file_time_type stamp_{};
  double nextLook_ = 0;
};

}  // namespace playtest
