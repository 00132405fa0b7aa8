// A gunman who stands still for his whole shooting clip and fires once, on its striking frame,
// without a muzzle flash.
#pragma once

#include "enemies/soldiers/flag_shooter.h"

namespace game {

class GodEnemy final : public FlagShooter {
 public:
  static void Describe(eng::Type<GodEnemy>& type) { type.Base<FlagShooter>(); }

  /// Standing he still turns to follow the hero, and never shows walking here.
  void Move() override;

  bool attacking() const { return is_attacking; }

 protected:
  void AttackPlayer() override;
};

}  // namespace game
