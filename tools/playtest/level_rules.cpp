/*
 * Inspects loaded scenes for level content mistakes and gathers what the step lists of their level
 * scripts do. The free functions each look at a single loaded world and keep nothing between
 * calls. LevelReach works in two phases instead: Add records the ways out of one loaded scene and
 * the entries its scripts name, and Problems later walks that graph without a world. Every scene
 * has to be added before Problems is asked, because one that was left out looks like a dead end.
 */
#include "level_rules.h"

#include "engine/core/game_object.h"
#include "levels/level_script.h"
#include "mechanisms/exits/scene_link.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace playtest {
namespace {

/// N of a scene named "Level_N"; none for any other scene.
std::optional<int> LevelNumber(const std::string& scene) {
  constexpr std::string_view kPrefix = "Level_";
  // The bare prefix is turned away here because an empty digit string would pass the test below
  // and make stoi throw.
  if (!scene.starts_with(kPrefix) || scene.size() == kPrefix.size()) return std::nullopt;
  const std::string digits = scene.substr(kPrefix.size());
  // stoi alone would read "2b" as 2, so this test comes first: Level_12 gives 12, Level_2b gives
  // none.
  if (digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(digits);
}

template <class T>
std::vector<T*> AllOf(eng::World& world) {
  std::vector<T*> out;
  for (const auto& root : world.roots())
    for (T* t : root->template GetComponentsInChildren<T>(true)) out.push_back(t);
  return out;
}

}  // namespace

std::vector<std::string> LevelScriptProblems(eng::World& world, const std::string& scene) {
  const auto n = LevelNumber(scene);
  if (!n) return {};
  const std::string own = "Level" + std::to_string(*n) + "Spawner";
  int count = 0;
  std::vector<std::string> problems;
  for (game::LevelScript* script : AllOf<game::LevelScript>(world)) {
    if (script->type().name == own) {
      ++count;
    } else {
      problems.push_back(scene + ": " + script->gameObject().Path() + " holds a " + script->type().name +
                         ", the script of no level but " + own);
    }
  }
  // A wrong script does not count towards the level's own, so a Level_3 holding only Level4Spawner
  // yields two problems: the stranger and the missing Level3Spawner.
  if (count == 0) problems.push_back(scene + " holds no " + own);
  if (count > 1) problems.push_back(scene + " holds " + std::to_string(count) + " " + own + "s, not one");
  return problems;
}

void LevelReach::Add(eng::World& world, const std::string& scene) {
  // Makes the entry even for a scene that leads nowhere. The set merges several doors to one
  // scene, and scripted loads join the same set below.
  auto& out = leadsTo_[scene];
  for (game::ISceneLink* link : AllOf<game::ISceneLink>(world))
    if (std::string to = link->LeadsTo(); !to.empty()) out.insert(std::move(to));
  for (game::LevelScript* script : AllOf<game::LevelScript>(world)) {
    for (const std::string& from : script->enteredFrom) enteredFrom_[scene].push_back(from);
    for (const game::StepList& list : script->StepLists())
      for (std::string& to : game::ScenesNamed(*list.steps)) out.insert(std::move(to));
  }
}

std::vector<std::string> StepProblems(eng::World& world, const std::string& scene) {
  std::vector<std::string> problems;
  for (game::LevelScript* script : AllOf<game::LevelScript>(world))
    for (const game::StepList& list : script->StepLists())
      for (std::string& p : game::CheckSteps(*list.steps, scene + ": " + script->gameObject().Path(), script))
        problems.push_back(std::move(p));
  return problems;
}

void StepSetters(eng::World& world, const std::string& scene, std::vector<game::ChainSetter>& out) {
  for (game::LevelScript* script : AllOf<game::LevelScript>(world))
    for (const game::StepList& list : script->StepLists())
      game::CollectSetters(*list.steps, list.mission, scene + ": " + script->gameObject().Path(), out);
}

std::vector<std::string> LevelReach::Problems(const std::vector<std::string>& scenes) const {
  const std::set<std::string> exists(scenes.begin(), scenes.end());
  std::vector<std::string> problems;
  // The walk starts in the first level and in every scene still to be built that a level names
  // as its way in: what such a scene will reach cannot be known yet.
  std::deque<std::string> open{kFirstLevel};
  for (const auto& [level, froms] : enteredFrom_)
    for (const std::string& from : froms) {
      // The level itself is queued, not the missing scene, so whatever lies behind that level
      // counts as reached too.
      if (!exists.contains(from)) {
        open.push_back(level);
        continue;
      }
      // Only a direct link satisfies this: if Level_3 names Level_2, a way from Level_2 through a
      // third scene is still a problem.
      const auto links = leadsTo_.find(from);
      if (links == leadsTo_.end() || !links->second.contains(level))
        problems.push_back(level + " names " + from + " as its way in, but " + from + " leads nowhere to it");
    }
  std::set<std::string> reached;
  while (!open.empty()) {
    const std::string at = open.front();
    open.pop_front();
    // A scene can be queued many times, but its links are followed only on the first visit, which
    // ends the walk when scenes lead back to each other.
    if (!reached.insert(at).second) continue;
    if (const auto links = leadsTo_.find(at); links != leadsTo_.end())
      for (const std::string& to : links->second) open.push_back(to);
  }
  // The levels, and the ending the last of them leads to.
  for (const std::string& scene : scenes)
    if ((LevelNumber(scene) || scene == kEndScene) && !reached.contains(scene))
      problems.push_back(scene + " is reached from " + kFirstLevel + " by no exit, door or scripted load");
  return problems;
}

}  // namespace playtest
