// What the hero's controller asks of the gun in his hand.
#pragma once

namespace game {

/// Implemented by every gun (BaseGun and its family); the controller fires through it.
class IGun {
 public:
  virtual ~IGun() = default;
  /// One trigger pull: one shot when the gun is ready and the clip holds a round.
  virtual void Fire() = 0;
  /// Ends firing; the gun's local scale returns to (1, 1, 1).
  virtual void StopFire() = 0;
  /// The reload bar is full: rounds move from the reserve into the clip.
  virtual void ChangeBulletAnimOver() = 0;
};

}  // namespace game
