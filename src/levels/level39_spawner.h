// The last arena: the fight begins a second after the hero is placed (the scene's opening); when
// the colour boss is beaten the result panel closes the fight, and the scene's list "closing"
// runs: a story game is saved with its continue point in the tunnel hall before the epilogue
// loads, a free game goes back to the menu.
#pragma once

#include "bosses/final/final_calls.h"
#include "levels/level_script.h"

namespace game {

class Level39Spawner final : public LevelScript, public IFinalFightLevel {
 public:
  static void Describe(eng::Type<Level39Spawner>& type);

  /// The fight record stopped, then the closing steps.
  void StopFire() override;
  void CallChangeSence();

 protected:
  LevelStyle Style() const override { return {"Level_39", "BOSS-A", LevelForm::Indoor}; }
  void OnStart() override;
};

}  // namespace game
