// The power station's level script: the indoor start pattern (the dog may take the controls), and
// the chasing walls set going by the run trigger.
#pragma once

#include "levels/level_script.h"
#include "rooms/triggers/trigger_run_go.h"

namespace game {

class Level37Spawner final : public LevelScript, public IFinalBossStart {
 public:
  static void Describe(eng::Type<Level37Spawner>& type);

  /// Every active chasing wall of the scene starts its slide.
  void StartFinalBoss() override;

 protected:
  LevelStyle Style() const override { return {"Level_37", "工厂", LevelForm::Indoor}; }
  void OnStart() override {
    LevelScript::OnStart();
    AllowControlChange();
  }
};

}  // namespace game
