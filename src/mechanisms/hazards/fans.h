// Wind and fans: rectangles and areas of wind that push the hero sideways, the boss room's big fan
// that spins, blows particles and turns its wind over every few seconds until the boss falls, the
// blades that hurt through the fan that owns them, and a plain spinner.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace eng {
class Collider;
struct Collision;
class ParticleSystem;
class Transform;
}  // namespace eng

namespace game {

class BasePlayer;

/// A fan whose blades hurt the hero: its `Fanvane` blades call this on their parent.
class IFan {
 public:
  virtual ~IFan() = default;
  virtual void AttackPlayer(BasePlayer& bp) = 0;
};

/// A blade of a fan: a touch by the object tagged exactly "player" hurts him through the parent's
/// fan.
class Fanvane final : public eng::Component {
 public:
  static void Describe(eng::Type<Fanvane>& type);
  void OnCollisionEnter(const eng::Collision& collision) override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  void Touch(eng::GameObject& other);
};

/// The force (x, 0) added once a frame to the hero whose collider on the layer "player" is the
/// first found in the rectangle of `a` and `b`; false when none is.
bool PushFirstPlayerIn(eng::World& world, const eng::GameObject& a, const eng::GameObject& b, float force);

/// Wind in a rectangle: pushes the hero along x while he is inside it.
class AirFan final : public eng::Component {
 public:
  static void Describe(eng::Type<AirFan>& type);

  float addVelocity = 2000;  ///< The force; its sign is the wind's way along x.
  eng::Ref<eng::GameObject> eareA, eareB;  ///< Opposite corners.

 protected:
  void OnUpdate() override;
};

/// Wind in its trigger area: pushes the hero along x in every physics step he stays.
class GearInBlet final : public eng::Component {
 public:
  static void Describe(eng::Type<GearInBlet>& type);
  void OnTriggerStay(eng::Collider& other) override;

  float addVelocity = 2000;
};

/// The boss room's fan: pushes in its rectangle, spins, blows its particles, and turns its wind
/// and spin over every `changeWIndRate` s (taking `changeTime` s) until StopAttack.
class GearBossFan final : public eng::Component, public IFan {
 public:
  static constexpr float kParticleSpeedMin = 200, kParticleSpeedMax = 250;  ///< Units a second.
  static void Describe(eng::Type<GearBossFan>& type);

  void StopAttack();
  void AttackPlayer(BasePlayer& bp) override;
  void ShowPs();
  void UpdateRotationSpeed(float value) { rotationSpeed = value; }
  void UpdateVelocitySpeed(float value) { addVelocity = value; }
  bool stopped() const { return isStop; }

  float addVelocity = 2000;   ///< The push; its sign is the wind's way along x.
  float rotationSpeed = 1;    ///< Degrees a second; its sign is the spin's way.
  float changeWIndRate = 6;   ///< Seconds from one reversal to the next.
  float changeTime = 1;       ///< Seconds a reversal takes.
  bool startRight = false;    ///< Start with the wind and the spin reversed.
  float attackNum = 0;        ///< Damage of one blade hit.
  eng::Ref<eng::GameObject> eareA, eareB;
  eng::Ref<eng::ParticleSystem> ps;  ///< The visible wind.

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::Routine ChangeWind();
  bool isStop = false;
};

/// Turns its object 2 degrees every frame, keeping whatever turns other code makes in between.
class rotate final : public eng::Component {
 public:
  static constexpr float kDegreesPerFrame = 2;
  static void Describe(eng::Type<rotate>& type);

 protected:
  void OnStart() override;

 private:
  eng::Routine Spin();
};

}  // namespace game
