// The enemy bullet of the soldiers, police and mercenaries, the colour frog and a robot boss:
// it hurts only the hero, and stops on bullet walls.
#pragma once

#include "enemies/bullets/cast_bullet.h"

namespace game {

class GodEnemyBullet final : public CastBullet {
 public:
  static void Describe(eng::Type<GodEnemyBullet>& type);

 protected:
  unsigned StopMask() const override;
  void Strike(eng::GameObject& target) override;
};

}  // namespace game
