// The power station's script: once its giant is beaten, a story game stores the way on (the
// scene's `won` steps: the continue point on "Level_26" and this level passed).
#pragma once

#include "bosses/level_calls.h"
#include "levels/level_script.h"

namespace game {

class Level18Spawner final : public LevelScript, public IStoryMissionSave {
 public:
  static void Describe(eng::Type<Level18Spawner>& type);

  /// The `won` steps; the hero stays, the exit lift takes him on.
  void SaveStoryMission() override { StartRoutine(RunSteps(*this, won)); }

  std::vector<Step> won;

 protected:
  LevelStyle Style() const override { return {"Level_18", "FaDianShi_Bg", LevelForm::Indoor}; }
  std::vector<StepList> StepLists() const override {
    auto lists = LevelScript::StepLists();
    lists.push_back({&won, std::nullopt});
    return lists;
  }
};

}  // namespace game
