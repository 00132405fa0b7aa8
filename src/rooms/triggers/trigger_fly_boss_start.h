// The sand cavern's boss trigger: on the hero's first entry the game stands still, 2 s later the
// camera shows the flying boss while its bar fills, then it pans back; the boss starts planting
// and releasing, the fight record counts, and the arena's vending machine counts its last ten
// seconds.
#pragma once

#include "rooms/triggers/boss_start_sequence.h"

namespace game {

class TriggerFlyBossStart final : public BossStartSequence {
 public:
  static constexpr double kShowDelay = 2;  ///< Game seconds of standing still before the pan.
  static constexpr double kBarSeconds = 2;

  static void Describe(eng::Type<TriggerFlyBossStart>& type);

 protected:
  void EntrySteps() override { PauseGame(); }
  double ShowBossSeconds() const override { return kShowDelay; }
  void FillHpBar() override;
  double HpBarSeconds() const override { return kBarSeconds; }
  void ReleaseBoss() override;
  void AfterRecordStarts() override;
};

}  // namespace game
