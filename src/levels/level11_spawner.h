// The desert (Level11Spawner), east of the forest, which the story crosses many times. Its map
// (main mission 7's pond and crates, the stone water, the sand door, the sixth stage's entrance,
// the crowd, the wife) and the meeting of main mission 28 are the scene's rows; the class holds
// what no row can say: the pond of side mission 45, shown while that mission has at most one fish.
#pragma once

#include "levels/level_script.h"

namespace game {

class Level11Spawner final : public LevelScript {
 public:
  static constexpr int kFishMainMission = 24;
  static constexpr int kFishSideMission = 45;
  static constexpr int kFishMostCaught = 1;  ///< Fish counted, at most, for the pond to show.
  static constexpr const char* kFishPond = "支线任务炸鱼";

  static void Describe(eng::Type<Level11Spawner>& type) { type.Base<LevelScript>(); }

 protected:
  LevelStyle Style() const override { return {"Level_11", "ShaMo_Bg", LevelForm::Outdoor}; }
  void InitMapByStatus() override;
};

}  // namespace game
