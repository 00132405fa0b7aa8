// The scripts of two boss levels: the tunnel's snake pit, which hands out its side mission on
// entry, and the power station, which stores the way on to "Level_26" once its giant is beaten.
#pragma once

#include "bosses/level_calls.h"
#include "levels/level_script.h"

namespace game {

class Level38Spawner final : public LevelScript {
 public:
  static constexpr const char* kScene = "Level_38";
  static constexpr const char* kMusic = "Sui_Dao_Bg";
  static constexpr int kSideMission = 49;  ///< Beat the three snakes.

  static void Describe(eng::Type<Level38Spawner>& type);

 protected:
  LevelStyle Style() const override { return {kScene, kMusic, LevelForm::Indoor}; }
  void Opening(MainMission& mission) override;
};

class Level18Spawner final : public LevelScript, public IStoryMissionSave {
 public:
  static constexpr const char* kScene = "Level_18";
  static constexpr const char* kMusic = "FaDianShi_Bg";
  static constexpr const char* kNextScene = "Level_26";

  static void Describe(eng::Type<Level18Spawner>& type);

  /// Story mode only: the continue point on "Level_26", this level passed, the store. The hero
  /// stays; the exit lift takes him on.
  void SaveStoryMission() override;

 protected:
  LevelStyle Style() const override { return {kScene, kMusic, LevelForm::Indoor}; }
};

}  // namespace game
