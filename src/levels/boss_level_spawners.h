// The boss levels whose story goes on once the boss's result closes: their scene's list "won"
// runs (in a story game the continue point in the next level and this level passed; the hero
// stays, and the way on takes him further). The power station's giant leads to "Level_26", the
// laboratory's robot to the power room "Level_21".
#pragma once

#include "bosses/level_calls.h"
#include "levels/level_script.h"

namespace game {

/// A level whose boss's result runs the scene's list "won".
class StoryBossLevel : public LevelScript, public IStoryMissionSave {
 public:
  static void Describe(eng::Type<StoryBossLevel>& type) {
    type.Implements<IStoryMissionSave>();
    type.Base<LevelScript>().Action("SaveStoryMission", &StoryBossLevel::SaveStoryMission);
  }
  void SaveStoryMission() override { Run("won"); }
};

class Level18Spawner final : public StoryBossLevel {
 public:
  static void Describe(eng::Type<Level18Spawner>& type) { type.Base<StoryBossLevel>(); }

 protected:
  LevelStyle Style() const override { return {"Level_18", "FaDianShi_Bg", LevelForm::Indoor}; }
};

/// The laboratory's arena: side mission 38 done on entering and 39 taken on 3 s later are its
/// scene's opening.
class Level20Spawner final : public StoryBossLevel {
 public:
  static void Describe(eng::Type<Level20Spawner>& type) { type.Base<StoryBossLevel>(); }

 protected:
  LevelStyle Style() const override { return {"Level_20", "第四关实验室", LevelForm::Indoor}; }
};

}  // namespace game
