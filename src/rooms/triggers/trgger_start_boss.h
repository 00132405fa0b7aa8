// The power station's trigger before the giant's hall: the machine shop goes, the game stands
// still, the giant is woken and shown with its bar filling, and 2 s later the fight begins.
#pragma once

#include "rooms/triggers/boss_start_sequence.h"

namespace game {

class TrggerStartBoss final : public BossStartSequence {
 public:
  static constexpr double kHpBarSeconds = 2;

  static void Describe(eng::Type<TrggerStartBoss>& type);

  eng::Ref<eng::GameObject> machineShop;  ///< The station's shop stall.

 protected:
  void EntrySteps() override;
  void FillHpBar() override;
  double HpBarSeconds() const override { return kHpBarSeconds; }
  void ReleaseBoss() override;
};

}  // namespace game
