// What a bullet, a blade or a bomb may do to a boss, a petrol drum, the shootable tree and the
// parts that a shot sets off. Bosses and mechanisms implement these; callers find them with
// GetComponent on whatever they hit.
#pragma once

#include "engine/core/math.h"

namespace game {

/// A boss's answer to the hero's weapons.
class IBossHit {
 public:
  virtual ~IBossHit() = default;
  /// A bullet or blade of `attNum` damage at `hitPoint`; the sign of `scaleX` is the attacker's facing.
  virtual void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX) = 0;
  /// An explosion of `attNum` damage around it.
  virtual void BeBombed(float attNum) = 0;
};

/// A part that a bullet sets off when it is fired at it (object name "子弹触发机关").
class IHitGear {
 public:
  virtual ~IHitGear() = default;
  virtual void BeBulletHit() = 0;
};

/// The petrol drum (object name "Petrol"): it blows up when shot.
class IGearPetrol {
 public:
  virtual ~IGearPetrol() = default;
  virtual void Bomb() = 0;
};

/// The shootable tree (object name "AliveTree").
class IGearTree {
 public:
  virtual ~IGearTree() = default;
  virtual void BeAttack() = 0;
};

/// The petrol drum of the lift shaft (object name "油桶").
class IGearLiftPetrol {
 public:
  virtual ~IGearLiftPetrol() = default;
  virtual void BombPetrol() = 0;
};

}  // namespace game
