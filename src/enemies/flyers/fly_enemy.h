// A wasp-like flyer that guards an area: it chases the hero's head while he is inside, stings
// him, and flies home (fading) when he leaves.
#pragma once

#include "enemies/flyers/guard_flyer.h"
#include "engine/render/particle_system.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class FlyEnemy final : public GuardFlyer {
 public:
  static void Describe(eng::Type<FlyEnemy>& type);
  static constexpr float kDashSpeed = 110;  ///< Units per second.
  FlyEnemy() : GuardFlyer(kDashSpeed) {}

  eng::Ref<eng::ParticleSystem> flyPs;  ///< Its wake while cruising.

 protected:
  void OnStart() override;
  void HomeLook() override;
  void Cruise() override;
};

/// A cave bat that guards its roost: it hangs there resting, swoops at the hero's head while he
/// is near and bites through its clip.
class FlyBatEnemy final : public GuardFlyer {
 public:
  static void Describe(eng::Type<FlyBatEnemy>& type);
  static constexpr float kDashSpeed = 200;  ///< Units per second.
  FlyBatEnemy() : GuardFlyer(kDashSpeed) {}
  /// Its death clip's end: back to the pool.
  void DeathClipOver() { Die(0); }
  void Die(int pVector) override;
  /// The base rebirth, and the first look at home is skipped again.
  void Reinit() override;

 protected:
  void OnUpdate() override;
  void FlyLook() override;
  void HomeLook() override;
  void StingStep() override;
  void RestingStart() override;
  void BombedToDeath() override;

 private:
  void RestLook();
  bool backIng = false;  ///< Has been home once.
};

/// A flying mine that homes in on the hero's head anywhere and blows up beside him.
class FlyBomb final : public GuardFlyer {
 public:
  static void Describe(eng::Type<FlyBomb>& type);
  static constexpr float kDashSpeed = 110;  ///< Units per second.
  static constexpr float kBlastRadius = 12;  ///< Units.
  FlyBomb() : GuardFlyer(kDashSpeed) {}
  /// The blast's damage: the hero within kBlastRadius.
  void Attack() override;
  /// The explosion: effect, damage, camera shake, gone.
  void Die(int pVector) override;
  /// Nobody calls it; the same as coming close.
  void PlayAttackAnim();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void Cruise() override;
  void Dash() override;
  bool Sting() override;
  void BombedToDeath() override { Die(0); }

 private:
  bool blown_ = false;
};

void RegisterFlyers();

}  // namespace game
