// A rifleman who walks like the melee walkers but stops to shoot with a muzzle flash: on his
// attack timer and again at every striking frame of his shooting clip. He never holds still for
// a clip.
#pragma once

#include "enemies/soldiers/flag_shooter.h"

namespace game {

class SoldierEnemy final : public FlagShooter {
 public:
  static void Describe(eng::Type<SoldierEnemy>& type);

 protected:
  void AttackPlayer() override;
};

}  // namespace game
