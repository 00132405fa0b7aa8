// The scene-change manager that lives as long as the game: tears a scene down and goes to the
// loading scene carrying the change's destination, refreshes a scene's marker index when it
// loads, remembers where the player comes back to in each scene, and shows the side-mission tip.
#pragma once

#include "engine/content/scenes.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "services/destination.h"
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

  /// In order: cancels every tween, destroys every enemy, dropped coin and bullet, takes `to` as
  /// the change under way, and replaces the scene by the loading scene at the end of this frame.
  void ChangeSence(Destination to);
  /// The same to a scene named alone (the menus), with no arrival.
  void ChangeSence(const std::string& sceneName, bool goNext) { ChangeSence(Destination{sceneName, "", goNext}); }
  /// Remembers `backPos` as the position to come back to in `sceneName`, replacing any earlier.
  void UpdateBackPos(const std::string& sceneName, eng::Vec3 backPos);
  /// The remembered position of exactly that name (letter case counts); zero when none.
  eng::Vec3 GetPlayerPos(const std::string& sceneName) const;
  /// Shows the side-mission tip for `sm` over the HUD; it destroys itself.
  void ShowSysTip(const SysMission& sm);
  /// A change without the tear-down: takes `to` as the change under way and loads the loading
  /// scene in the background.
  eng::Routine LoadScene(Destination to);
  /// A change straight into `to.scene` at the end of this frame, with neither the tear-down nor
  /// the loading scene (a story step's uncovered load).
  void LoadStraight(Destination to);
  /// The change under way, or the last one made: the loading scene loads its scene and the new
  /// level places the hero by its arrival and direction. Only the changes above set it.
  const Destination& travel() const { return travel_; }
  /// A target the loading scene could not load; the start menu names it to the player, then
  /// empties it.
  std::string failedScene;
  eng::TemplatePath sysTipPrefb;  ///< The side-mission tip.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Destination travel_;
  std::map<std::string, eng::Vec3> sencePos;  ///< Return position per scene; never cleared.
  std::shared_ptr<eng::SceneLoad> async_operation;
  int loadedSubscription_ = -1;
};

}  // namespace game
