// The elevator tunnel (Level6Spawner), between the old tunnel and the laboratory. Its map (the
// boxes of main mission 6, the screen-edge walkers off) and its story (main mission 6's dialogue,
// its side missions) are the scene's rows; the class holds what no row can say: the hero always
// at the return marker, his lamp on bright, and the elevator placed by the height he entered at
// (at the middle floor with its down guide while main mission 6 is at its start).
#pragma once

#include "levels/level_script.h"
#include "mechanisms/lifts/gear_elevator.h"

namespace game {

class Level6Spawner final : public LevelScript {
 public:
  static constexpr float kLampIntensity = 4.6f;
  static constexpr int kBoxMission = 6;

  static void Describe(eng::Type<Level6Spawner>& type);

  eng::Ref<GearElevator> elevator;

 protected:
  LevelStyle Style() const override { return {"Level_6", "Sui_Dao_Bg", LevelForm::Indoor}; }
  eng::Vec3 StartPosition() const override { return BackPosition(); }
  void InitMapByStatus() override;
  void OnStart() override;
};

}  // namespace game
