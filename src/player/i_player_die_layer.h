// The game-over layer as the dying hero sees it: where to draw his falling picture.
#pragma once

#include "engine/core/math.h"

namespace game {

/// Implemented by the game-over layer on its template's root; the hero calls it once, just after
/// making the layer.
class IPlayerDieLayer {
 public:
  virtual ~IPlayerDieLayer() = default;
  /// `screenPosition` in window pixels (x, window height − y, 0); `scale` mirrors the picture to
  /// the hero's facing.
  virtual void PlacePlayerDieImg(eng::Vec3 screenPosition, eng::Vec3 scale) = 0;
};

}  // namespace game
