// The laboratory arena's trigger: the shop stall goes, the game stands still, the camera shows the
// missile machine coming out of its housing with its bar filling, and after 4 s the fight begins.
#pragma once

#include "rooms/triggers/boss_start_sequence.h"

namespace game {

class TriggerMachinBossStart final : public BossStartSequence {
 public:
  static constexpr double kHpBarSeconds = 4;

  static void Describe(eng::Type<TriggerMachinBossStart>& type);

  eng::Ref<eng::GameObject> machineShop;  ///< The arena's shop stall.

 protected:
  void EntrySteps() override;
  void FillHpBar() override;
  double HpBarSeconds() const override { return kHpBarSeconds; }
};

}  // namespace game
