// The scene-change manager that lives as long as the game: tears a scene down and goes to the
// loading scene, remembers where the player comes back to in each scene, and shows the
// side-mission tip.
#pragma once

#include "engine/content/scenes.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "services/records/memery_records.h"
#include "services/singleton.h"

#include <map>
#include <memory>
#include <string>

namespace game {

/// Instance() keeps the first one made and is never empty while a world runs; Existing() is
/// empty until one is made (see Singleton).
class SenceManager final : public Singleton<SenceManager> {
 public:
  static constexpr const char* kLoadingScene = "loading_sence";

  static void Describe(eng::Type<SenceManager>& type);

  /// In order: cancels every tween, destroys every enemy, dropped coin and bullet, remembers
  /// the target and the direction, and replaces the scene by the loading scene at the end of
  /// this frame.
  void ChangeSence(const std::string& sceneName, bool goNext);
  /// Remembers `backPos` as the position to come back to in `sceneName`, replacing any earlier.
  void UpdateBackPos(const std::string& sceneName, eng::Vec3 backPos);
  /// The remembered position of exactly that name (letter case counts); zero when none.
  eng::Vec3 GetPlayerPos(const std::string& sceneName) const;
  /// Shows the side-mission tip for `sm` over the HUD; it destroys itself.
  void ShowSysTip(const SysMission& sm);
  /// A change without the tear-down: records the target and loads the loading scene in the
  /// background.
  eng::Routine LoadScene(std::string sceneName);

  bool goNextSence = true;  ///< True: on to the target's entry; false: back to its return position.
  std::string changeToSceneName;  ///< The target of the last change; the loading scene reads it.
  /// A target the loading scene could not load; the start menu names it to the player, then
  /// empties it.
  std::string failedScene;
  eng::TemplatePath sysTipPrefb;  ///< The side-mission tip.

 private:
  std::map<std::string, eng::Vec3> sencePos;  ///< Return position per scene; never cleared.
  std::shared_ptr<eng::SceneLoad> async_operation;
};

}  // namespace game
