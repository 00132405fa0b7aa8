// The desert chase, the last level: the hero is placed in the scene, the music plays, and a second
// in Linda's words open; when they close the runners and the enemy runners set off and side
// mission 55 is given. The rain trigger and the end trigger do the rest.
#pragma once

#include "engine/core/handle.h"
#include "levels/cut_scene_script.h"

namespace game {

class Level41Spawner final : public CutSceneScript {
 public:
  static constexpr const char* kMusic = "ShaMo_Bg";
  static constexpr const char* kStory = "Dialog_Text/Level_41/story1";
  static constexpr double kDialogDelay = 1;  ///< Game seconds.
  static constexpr int kSideMission = 55;

  static void Describe(eng::Type<Level41Spawner>& type);
  Level41Spawner() : CutSceneScript("Level_41") {}

  void ShowLidaDialog();
  void ShowDialogOver();

 protected:
  /// The camera on the hero, its own depth kept.
  void OnEnable() override;
  void OnStart() override;
};

}  // namespace game
