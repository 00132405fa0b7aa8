// The bomb level: the indoor start and nothing by mission. The bomb's countdown waits for the time
// trap's button; from then on it loses a real second each second (through the pause layer and the
// puzzle panels alike) and a HUD text shows it, until the wire panel stops it or it reaches zero
// and the bomb goes off: the cover, the camera on the bomb, the blast, the hero killed.
#pragma once

#include "engine/core/resources.h"
#include "engine/ui/text.h"
#include "levels/hud_countdown_text.h"
#include "levels/level_script.h"
#include "puzzles/panels/bomb_panels.h"
#include "services/game_pause.h"

#include <string>

namespace game {

/// The bomb's countdown text under the HUD, read from the level once a real second.
class GearBombTime final : public HudCountdownText {
 public:
  static void Describe(eng::Type<GearBombTime>& type) { type.Base<HudCountdownText>(); }

 protected:
  std::optional<std::string> LeftTime() const override;
};

class Level14Spawner final : public LevelScript, public IBombCountdownLevel {
 public:
  static constexpr double kCoveredSeconds = 1.4999;  ///< From the cover to the camera on the bomb.
  static constexpr double kUncoverSeconds = 1.5;     ///< From the uncover to the blast.
  static constexpr double kBlastSeconds = 2;         ///< From the blast to the hero's death.
  static constexpr const char* kBlastSound = "SuiDaoYouTongBaoZha";
  static void Describe(eng::Type<Level14Spawner>& type);

  // --- the countdown the bomb's panels act on -------------------------------------------------
  bool BombTimeRunning() const override { return coroutineTime.running(); }
  void StartGearBombTime() override;
  /// "mm:ss", red on every whole minute: 125 s is "02:05", 60 s "<color=red>01:00</color>".
  std::string GetLeftTime() const override;
  void StopTimer() override;
  float BombTotalTime() const override { return totalTime; }
  void GameOverByTimeLimit() override;

  // --- the explosion, step by step -------------------------------------------------------------
  void ShowBombAndLose();
  void ShowSceneOut1();
  void ShowSceneIn1();
  void StartBomb();
  void KillPlayer();

  eng::TemplatePath gearBombTimePreab;
  eng::Ref<eng::GameObject> gearBombTime;  ///< The HUD text while the countdown runs.
  float totalTime = 300;                   ///< Seconds left.
  eng::Ref<eng::GameObject> timeBomb;      ///< Hidden until it goes off.

 protected:
  LevelStyle Style() const override { return {"Level_14", "工厂", LevelForm::Indoor}; }

 private:
  eng::Routine CountDown();
  mutable std::string timeStr;  ///< The last text GetLeftTime made.
  eng::RoutineHandle coroutineTime;
  bool exploding_ = false;
};

}  // namespace game
