// The oxygen floor: 2 s after the start a countdown of the air left shows under the HUD and the
// air runs out one real second at a time (through the pause layer and puzzle panels too); each
// oxygen bottle adds its seconds. At zero the game stops and a second later the hero dies of it.
#pragma once

#include "engine/content/templates.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "levels/hud_countdown_text.h"
#include "levels/level_script.h"
#include "mechanisms/switches/instant_switches.h"
#include "services/game_pause.h"

#include <string>

namespace game {

/// The air left as the HUD shows it: "mm:ss", between the red markup on each whole minute and at
/// zero (60 s: "<color=red>01:00</color>").
std::string LeftTimeText(float seconds);

class Level16Spawner final : public LevelScript, public ICountdownLevel {
 public:
  static constexpr double kShowAfterSeconds = 2;  ///< Game seconds from the start to the countdown.
  static constexpr double kDeathAfterSeconds = 1; ///< Real seconds from zero to the hero's death.

  static void Describe(eng::Type<Level16Spawner>& type);

  /// The HUD text made and the countdown started.
  void StartGearTime();
  std::string GetLeftTime();
  void AddTime(float addNum) override { totalTime += addNum; }
  /// The air gone: the hero is dealt his whole health.
  void ShowTimeEndLose();

  eng::TemplatePath gearTimePreab;
  eng::Ref<eng::GameObject> gearTime;
  float totalTime = 90;  ///< Seconds of air left; the scene sets the start.
  std::string timeStr;

 protected:
  LevelStyle Style() const override { return {"Level_16", "第四关实验室", LevelForm::Indoor}; }
  void Opening(MainMission&) override;

 private:
  eng::Routine CountDown();
  eng::RoutineHandle coroutineTime;
};

/// The air's countdown text under the HUD, read from the level once a real second.
class GearLimitTime final : public HudCountdownText {
 public:
  static void Describe(eng::Type<GearLimitTime>& type) { type.Base<HudCountdownText>(); }

 protected:
  std::optional<std::string> LeftTime() const override;
};

}  // namespace game
