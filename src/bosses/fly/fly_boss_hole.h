// One of the flying boss's five holes: it takes the hero's hits for the boss, with its number.
// Bombs and everything else an enemy answers do nothing here.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "player/i_enemy.h"

namespace game {

class FlyBoss;

class FlyBossHole final : public eng::Component, public HitOnlyTarget {
 public:
  static void Describe(eng::Type<FlyBossHole>& type);

  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int vector) override;

  int holeId = 1;  ///< 1 to 5.
  eng::Ref<FlyBoss> flyBoss;
};

}  // namespace game
