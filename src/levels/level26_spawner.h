// The second desert: the outdoor start (the clock runs, the lamp follows the hour, the dog left as
// it is) with its scene's rows for 16/0, 18/0 and 19 on, and the camera placed only sideways when
// the scene loads, its height left to the follow.
#pragma once

#include "levels/level_script.h"

namespace game {

class Level26Spawner final : public LevelScript {
 public:
  static void Describe(eng::Type<Level26Spawner>& type) { type.Base<LevelScript>(); }

 protected:
  LevelStyle Style() const override { return {"Level_26", "ShaMo_Bg", LevelForm::Outdoor}; }
  /// The camera's x at the entry, then where the hero arrives; its y stays.
  void OnEnable() override;
};

}  // namespace game
