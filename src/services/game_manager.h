// The game manager that lives across scenes: the game pause and resume, a registry of named
// scene objects (the player is cached under "player"), and the story-mode flag.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "services/game_pause.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

class GameManager final : public GamePause {
 public:
  static void Describe(eng::Type<GameManager>& type);

  /// The living game manager of the current world; null before the start-up guard made it.
  static GameManager* Instance();

  /// Sends "OnPauseGame" to every active object's components, then pauses every tween. Not
  /// counted: one ResumeGame ends any number of pauses. The time scale stays as it is.
  void PauseGame();
  void ResumeGame();
  /// Registers `go` under `key` unless the key is taken.
  void SaveSceneObject(const std::string& key, eng::GameObject* go);
  /// The object under `key`; null when none or destroyed.
  eng::GameObject* GetSceneObject(std::string_view key) const;

  // --- the player object ----------------------------------------------------------------------
  static constexpr const char* kPlayerKey = "player";
  /// The player, placed at `pos`: the registered one while it lives, else a new one.
  eng::GameObject* GetPlayer(eng::Vec3 pos);
  /// A new player from `playerPreafab`, armed from the save and registered; null without a template.
  eng::GameObject* builderPlayer(eng::Vec3 pos);
  /// Releases the player at a scene exit: unregistered and destroyed.
  void SavePlayer(eng::GameObject* go);

  eng::TemplatePath playerPreafab;  ///< The player's template.
  bool passLaserDoor = false;       ///< The colour-ring puzzle is solved (this run only).
  bool isStory = true;              ///< False when a level was chosen from the level list.

 protected:
  void OnCreate() override;

 private:
  std::map<std::string, eng::Ref<eng::GameObject>, std::less<>> gDic;
};

}  // namespace game
