// Poison, ice and stomp smoke: a poisoned pool that hurts on entry, at its rate while the hero
// stays and on leaving; an icy floor he walks faster on; the dust wave of a boss's stomp that hurts
// once; and two floors that take particle hits, the splash under the poison drops and the ground
// that takes one ceiling emitter under itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Collider;
class ParticleSystem;
}  // namespace eng

namespace game {

class GearPoisonWater final : public eng::Component {
 public:
  static void Describe(eng::Type<GearPoisonWater>& type);
  void AttackPalyer(eng::GameObject* go);
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  float attackNum = 20;
  float hurtRateTime = 0;  ///< Seconds between two hits while he stays.
  bool inTrigger = false;

 private:
  double startHurtTime = 0;  ///< Game time of the last stay hit; not set at entry.
};

/// Ice: 1.5 times the walking speed while he stands on it, exactly 1 when he steps off.
class GearFroenFloor final : public eng::Component {
 public:
  static constexpr float kIceFactor = 1.5f;
  static void Describe(eng::Type<GearFroenFloor>& type);
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  bool isBeSlow = true;
};

/// A stomp's dust wave from the pool: one hit on the hero (tag exactly "player"), then harmless;
/// the end of its clip sends it back.
class StampSmoke final : public eng::Component {
 public:
  static void Describe(eng::Type<StampSmoke>& type);
  void AnimCallOver();
  void OnTriggerStay(eng::Collider& other) override;

  float attackNum = 0;
  eng::Ref<eng::Collider> coll2d;
  bool attacked() const { return hadAttack; }

 protected:
  void OnEnable() override;

 private:
  bool hadAttack = false;
};

/// Splashes when the drops of the system named exactly "毒液滴" land on it.
class HitFloorWater final : public eng::Component {
 public:
  static constexpr const char* kDropsName = "毒液滴";
  static void Describe(eng::Type<HitFloorWater>& type);
  void OnParticleCollision(eng::GameObject& emitter) override;

  eng::Ref<eng::ParticleSystem> ps;
};

/// Takes the ceiling emitter named exactly "天花板毒液 (8)" under itself when its particles land.
class Ground final : public eng::Component {
 public:
  static constexpr const char* kCeilingPoisonName = "天花板毒液 (8)";
  static void Describe(eng::Type<Ground>& type);
  void OnParticleCollision(eng::GameObject& emitter) override;
};

}  // namespace game
