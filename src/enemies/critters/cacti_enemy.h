// A rooted cactus that the fly boss plants: it grows out of the ground, then stabs the hero
// inside its reach box every attackRate seconds. Made fresh, never pooled; destroyed at death.
#pragma once

#include "enemies/shared/ground_enemy.h"

namespace game {

class CactiEnemy final : public GroundEnemy {
 public:
  static void Describe(eng::Type<CactiEnemy>& type);

  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;

  // The cactus's own search, reset and stab stand beside the base's: a call through BaseEnemy
  // or IEnemy reaches the base's SearchPlayer, Reinit and Attack.
  /// Something of the layer "player" inside the box between the reach points, or null.
  eng::GameObject* SearchReachBox();
  /// Full health and speed, flags cleared (the content action "Reinit").
  void ResetCactus();
  /// The striking frame (the content action "Attack"): the hero inside the box is stabbed.
  void StabPlayer();
  /// The end of the grow clip: nothing to do.
  void AnimCallGrowOver() {}

 protected:
  void OnEnable() override {}  // fresh copies only: the base's rebirth is not run
  void OnStart() override { ResetCactus(); }
  void OnUpdate() override;
  void Anim_Die(int pVector) override;
};

}  // namespace game
