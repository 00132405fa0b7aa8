// Two rules of the content check on the level scenes: each "Level_N" scene holds its own script,
// LevelNSpawner, and every level scene is reached from the tunnel by exits, doors and scripted
// loads.
#pragma once

#include "engine/core/world.h"
#include "services/main_chain.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace playtest {

/// The level-script problems of the scene `scene` loaded in `world`: a "Level_N" scene with no
/// LevelNSpawner, with more than one, or with another level script beside it.
std::vector<std::string> LevelScriptProblems(eng::World& world, const std::string& scene);

/// The problems of every step the level scripts of `scene` (loaded in `world`) run: texts,
/// items, side missions, scenes and markers they name.
std::vector<std::string> StepProblems(eng::World& world, const std::string& scene);

/// Every setStatus and setMission step the level scripts of `scene` run, for the chain's check.
void StepSetters(eng::World& world, const std::string& scene, std::vector<game::ChainSetter>& out);

/// The ways between the scenes, gathered one loaded scene at a time.
class LevelReach {
 public:
  static constexpr const char* kFirstLevel = "Level_1";
  static constexpr const char* kEndScene = "OverSence";  ///< Where the story ends: reached like a level.

  /// Records where the objects of `scene` (loaded in `world`) lead, and the scenes its level
  /// script waits for.
  void Add(eng::World& world, const std::string& scene);
  /// Each level scene of `scenes` that no way reaches from the first level, and each scene a
  /// level waits for that exists but leads nowhere there.
  std::vector<std::string> Problems(const std::vector<std::string>& scenes) const;

 private:
  std::map<std::string, std::set<std::string>> leadsTo_;
  std::map<std::string, std::vector<std::string>> enteredFrom_;
};

}  // namespace playtest
