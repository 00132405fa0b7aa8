// The countdown label a defence places on the HUD: real seconds left as "mm:ss", red on each whole
// minute. It never ends by itself; its owner stops it and removes it.
#pragma once

#include "bosses/final/final_calls.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "services/game_pause.h"

#include <string>

namespace game {

class LabDefenceTime final : public GamePause, public ILabCountdown {
 public:
  static void Describe(eng::Type<LabDefenceTime>& type);

  void Init(float allTime) override;
  void StopCounting() override { StopAllRoutines(); }
  void StartTime();
  eng::Routine StartTimer();
  void ShowLeftTime();

  eng::Ref<eng::ui::Text> timeText;
  eng::Vec3 inMainUIpos{-9, 250, 0};
  float totalTime = 360;  ///< Seconds left.
  bool isTiming = false;

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  eng::RoutineHandle step_;
};

}  // namespace game
