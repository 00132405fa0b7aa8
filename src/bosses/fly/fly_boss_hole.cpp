/*
 * Hands a hit's strength and this hole's holeId to the boss and drops the other arguments; with
 * flyBoss unset the hit is ignored.
 */
#include "bosses/fly/fly_boss_hole.h"

#include "bosses/fly/fly_boss.h"

namespace game {

void FlyBossHole::Describe(eng::Type<FlyBossHole>& type) {
  type.Field("holeId", &FlyBossHole::holeId).Required("flyBoss", &FlyBossHole::flyBoss);
}

void FlyBossHole::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int vector) {
  (void)hitPoint;
  (void)scaleX;
  (void)vector;
  if (flyBoss) flyBoss->BeAttack(attNum, holeId);
}

}  // namespace game
