// What an eatable small bug needs of the bug boss that eats it: where it is. The boss (a later
// folder) implements it on a component of its object.
#pragma once

#include "engine/core/math.h"

namespace game {

class IBugBoss {
 public:
  virtual ~IBugBoss() = default;
  /// The boss's position, world units.
  virtual eng::Vec2 BugBossPosition() const = 0;
};

}  // namespace game
