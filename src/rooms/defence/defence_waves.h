// One step of a defence's waves: an enemy drawn from a list of pool names, placed at a spawn point
// and sent after the hero. The laboratory defence and the lift defence spawn the same way.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace game {

/// How far a wave's enemy sees the hero, in units.
inline constexpr float kWaveHatedDis = 300;

/// One enemy of `names` (each equally likely) from the pool, at `at`'s x and y with its own z,
/// chasing the hero instead of wandering. Nothing for an empty list; a name the pool lacks is
/// logged under `owner` and skipped.
void SpawnWaveEnemy(eng::Component& owner, const std::vector<std::string>& names, const eng::GameObject& at);

}  // namespace game
