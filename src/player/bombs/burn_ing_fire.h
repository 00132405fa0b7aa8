// The lasting fire of a fire bomb: patches (BurnIngFire) that fall, stop on ground and burn
// everything with IEnemy in their area, under a holder (BurnIngContiner) that goes when they do.
// BombEffect is the pooled explosion picture that returns itself at its clip's end.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace game {

class BurnIngFire final : public eng::Component {
 public:
  static void Describe(eng::Type<BurnIngFire>& type);

  static constexpr float kBurnDamage = 2;
  static constexpr float kSlowestFlicker = 0.6f, kFastestFlicker = 1.1f;  ///< Animator speeds.

  void AnimcaCallBurnLoop();
  void AnimaCallBurnDisAppear();
  void BurnningOver();

  float burnTime = 4;    ///< Seconds of burning before it fades.
  float hurtRate = 0.2f; ///< Seconds between two burns.
  bool isOver() const { return isOver_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  void Burn();
  void Play(std::string_view state);

  eng::Ref<eng::GameObject> pointA, pointB;  ///< Opposite corners of the burning area.
  eng::Ref<eng::Animator> animator;
  double startTime = 0;
  bool isOver_ = false;
  double startHurtTime = 0;
  eng::Ref<eng::Rigidbody2D> rbody;
  eng::Ref<eng::Collider> coll2d;
};

class BurnIngContiner final : public eng::Component {
 public:
  static void Describe(eng::Type<BurnIngContiner>&) {}

 protected:
  void OnUpdate() override;
};

class BombEffect final : public eng::Component {
 public:
  static void Describe(eng::Type<BombEffect>& type);
  /// The clip's end: back to the pool.
  void PlayOver();
};

}  // namespace game
