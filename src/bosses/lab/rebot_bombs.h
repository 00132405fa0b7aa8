// The robot's projectiles: the pooled bomb it drops and throws (a timer or the hero's touch sets it
// off, hurting the hero inside its radius) and the blue bomb that turns, at the top of its arc,
// into the object of `changeFly`.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng

namespace game {

/// The impulse limits a thrower hands on (mass × units per second).
struct ThrowPowers {
  float minPowerY = 0, maxPowerY = 0, minPowerX = 0, maxPowerX = 0;
};

/// The side rule of the robot's throws: the thrower's limits, with the sideways range cut to the
/// side it walks (`moveVector` ≤ 0: left), given a negative minimum and a positive maximum.
template <class Projectile>
void HandPowers(Projectile& p, const ThrowPowers& powers, int moveVector) {
  p.minPowerY = powers.minPowerY;
  p.maxPowerY = powers.maxPowerY;
  p.minPowerX = powers.minPowerX;
  p.maxPowerX = powers.maxPowerX;
  if (moveVector <= 0) {
    p.maxPowerX = 0;
  } else {
    p.minPowerX = 0;
  }
}

class RebotBomb final : public eng::Component {
 public:
  static constexpr const char* kPoolName = "RebotBomb";
  static constexpr const char* kBlastSound = "showlei_baozha";

  static void Describe(eng::Type<RebotBomb>& type);

  /// Armed and thrown: the clock restarts and two impulses, down and sideways, in world axes.
  void Reinit();
  /// The explosion: the sound, the grenade shake, the hero hurt inside the radius, Recycle.
  void Bobmed();
  void Recycle();
  /// The robot's end: it stays where it lies and never goes off.
  void Disarm() { SetEnabled(false); }

  eng::TemplatePath bombEffectPreafb;
  float attackNum = 0;
  float aliveTime = 0;
  float bombRadius = 0;
  float minPowerY = 0, maxPowerY = 0, minPowerX = 0, maxPowerX = 0;

 protected:
  void OnUpdate() override;
  void OnCollisionEnter(const eng::Collision& c) override;

 private:
  float startTime = 0;
  eng::Ref<eng::Rigidbody2D> body;
  bool isBobmed = false;
};

class RebotBlueBomb final : public eng::Component {
 public:
  static void Describe(eng::Type<RebotBlueBomb>& type);

  /// Thrown along its own up axis and sideways; runs when the made bomb is first shown.
  void Reinit();
  /// `changeFly` and the breaking effect where it is; the bomb itself goes.
  void ChangeFly();
  void Disarm() { SetEnabled(false); }

  eng::TemplatePath changeFly;
  eng::TemplatePath brokenEffect;
  float minPowerY = 0, maxPowerY = 0, minPowerX = 0, maxPowerX = 0;

 protected:
  void OnStart() override { Reinit(); }
  void OnUpdate() override;

 private:
  eng::Ref<eng::Rigidbody2D> body;
  bool isBobmed = false;
};

}  // namespace game
