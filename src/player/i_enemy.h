// What a weapon, a defence or a trap may do to anything that fights the player.
#pragma once

#include "engine/core/math.h"

namespace game {

/// Implemented by the ground enemies' base, the flyers, the turret and some bosses; callers find
/// it with GetComponent<IEnemy>() on whatever they hit.
class IEnemy {
 public:
  virtual ~IEnemy() = default;

  /// A hit of `attNum` damage landing at `hitPoint` (world units). The sign of `scaleX` is the
  /// attacker's facing (bullets: their x scale; melee: +1 or -1; bombs and fire: 0); `vector` is
  /// the push direction -1, 0 or +1.
  virtual void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int vector) = 0;
  /// Bomb damage without a hit point.
  virtual void BeBomb(float attNum) = 0;
  /// Slowing hook.
  virtual void BeSlowVelocity() = 0;
  /// Perform the attack now.
  virtual void Attack() = 0;
  /// Die now, pushing the death effect in direction `pVector` (-1, 0, +1).
  virtual void Die(int pVector) = 0;
  /// One movement step.
  virtual void Move() = 0;
  /// Reset for reuse (taken from the pool).
  virtual void Reinit() = 0;
  virtual float GetCurrentHealth() = 0;
  /// Stunned (dizzy) for `flashTime` seconds.
  virtual void BeFlashBomb(float flashTime) = 0;
};

/// Something that only takes hits and passes them on (a boss's weak spot, a practice target): every
/// other call does nothing and it reports no health of its own.
class HitOnlyTarget : public IEnemy {
 public:
  void BeBomb(float) override {}
  void BeSlowVelocity() override {}
  void Attack() override {}
  void Die(int) override {}
  void Move() override {}
  void Reinit() override {}
  float GetCurrentHealth() override { return 0; }
  void BeFlashBomb(float) override {}
};

}  // namespace game
