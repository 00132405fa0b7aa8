// The fight record of a boss scene: the fight's time in whole seconds of real time, and the
// result panel that grades it once the boss is beaten.
#pragma once

#include "engine/core/routine.h"
#include "services/base_net.h"

#include <functional>
#include <string>

namespace game {

class BossFinghtRecord final : public BaseNet {
 public:
  static constexpr const char* kResultTemplate = "Boss结算";

  static void Describe(eng::Type<BossFinghtRecord>& type);

  /// Starts counting from 0; a start while counting is ignored, so one count runs.
  void StartRecordFight();
  /// Ends the count; `needTime` game seconds later the result panel opens, and closing it runs
  /// `callSaveAction` (may be empty).
  void StopRecordFight(std::function<void()> callSaveAction);
  /// Opens the graded result panel.
  void ShowPassTip();

  float useTime = 0;  ///< Seconds of fight.
  std::string bossName, bossName_EN, bossName_TW;
  bool isStartRecord = false;
  int bossHp = 0;      ///< Shown on the result.
  int bossId = 0;      ///< Row of the grade tables.
  float needTime = 3;  ///< Game seconds from the boss's end to the result.

 private:
  eng::Routine CountTime();

  std::function<void()> callAction;
};

}  // namespace game
