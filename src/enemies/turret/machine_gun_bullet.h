// The turret's bullet: cast over bullet walls, the hero's layer and the enemies' when fired; it
// hurts the hero or an enemy, whichever the cast found.
#pragma once

#include "enemies/bullets/cast_bullet.h"

namespace game {

class MachineGunBullet final : public CastBullet {
 public:
  static void Describe(eng::Type<MachineGunBullet>& type);

 protected:
  unsigned StopMask() const override;
  void Strike(eng::GameObject& target) override;
};

}  // namespace game
