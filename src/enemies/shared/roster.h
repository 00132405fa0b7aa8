// The ranged, critter, bug, frog, flyer and turret kinds, under their class names for content.
#pragma once

namespace game {

void RegisterEnemyRoster();

}  // namespace game
