// The power station's script: its scene's opening hands side mission 33 over to 34; once its
// giant is beaten, its scene's list "won" runs (a story game's continue point on "Level_26" and
// this level passed).
#pragma once

#include "bosses/level_calls.h"
#include "levels/level_script.h"

namespace game {

class Level18Spawner final : public LevelScript, public IStoryMissionSave {
 public:
  static void Describe(eng::Type<Level18Spawner>& type) {
    type.Implements<IStoryMissionSave>();
    type.Base<LevelScript>().Action("SaveStoryMission", &Level18Spawner::SaveStoryMission);
  }
  /// The hero stays; the exit lift takes him on.
  void SaveStoryMission() override { Run("won"); }

 protected:
  LevelStyle Style() const override { return {"Level_18", "BOSS-B", LevelForm::Indoor}; }
};

}  // namespace game
