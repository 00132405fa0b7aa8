// What the pieces of the laboratory's last fight call on each other across folders: the level
// script ends the fight, the scene script hears the bosses, the HUD countdown is made from a
// template by its owner.
#pragma once

namespace game {

/// The level script of the last arena: the fight record stops and the game goes on from there.
class IFinalFightLevel {
 public:
  virtual ~IFinalFightLevel() = default;
  virtual void StopFire() = 0;
};

/// The HUD countdown on the root of its template, counting real seconds.
class ILabCountdown {
 public:
  virtual ~ILabCountdown() = default;
  /// Starts counting down from `allTime` seconds.
  virtual void Init(float allTime) = 0;
  /// Every routine of the countdown stops (its owner then destroys it).
  virtual void StopCounting() = 0;
};

}  // namespace game
