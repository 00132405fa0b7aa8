// What an enemy's death gives: pooled coins thrown out where it fell, and the kill counted in the
// save (side mission 15 and the kill total).
#pragma once

#include "engine/core/math.h"

namespace eng {
class World;
}

namespace game {

/// The pooled coin that enemies and bosses drop.
inline constexpr const char* kDropCoinTemplate = "dropCoin";
/// The side mission "kill enemies" and the kills it asks for.
inline constexpr int kKillMissionId = 15;
inline constexpr int kKillMissionTarget = 15;
/// Coins of one death: 2 to 4, each as likely.
inline constexpr int kFewestCoins = 2;
inline constexpr int kMostCoins = 4;

/// Spawns `count` coins at `at` and throws each out (its "Reset"). A coin the pool cannot
/// supply is skipped; without a coin template at all nothing is spawned and that is said once.
/// Returns the coins dropped.
int DropCoins(eng::World& world, eng::Vec2 at, int count);

/// One kill: side mission 15, while accepted and not done, counts it (and is completed, with its
/// tip, by the kill after the 15th); the save's killNum grows in any case. Memory only.
void CountKill();

}  // namespace game
