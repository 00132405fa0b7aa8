// What a scene change clears away before the loading scene shows: enemies, dropped coins and
// the player's bullets carry this mark (each in its own folder), and the scene manager and the
// loading scene destroy every marked object.
#pragma once

#include "engine/core/world.h"

namespace game {

class ISceneChangeSwept {
 public:
  virtual ~ISceneChangeSwept() = default;
};

/// Destroys the object of every active component marked ISceneChangeSwept; returns how many.
int SweepForSceneChange(eng::World& world);

}  // namespace game
