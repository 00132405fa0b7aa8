// The electric hazards: the pulsing live wire that shocks and slows, the plate that switches its
// current on and off with the area above it, the zone that stuns enemies, and the two spark runs
// (one on its own timer, one started by a switch or a puzzle). None stands still in a game pause.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "mechanisms/hazards/contact_damage.h"

#include <vector>

namespace eng {
class Animator;
class Collider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng

namespace game {

/// Dark between pulses; a pulse (its animation) begins every `electricRate` seconds, and while it
/// runs the wire shocks a touching hero by `attackNum` and slows him 1 s, at most once a second.
class ElectircLine final : public eng::Component {
 public:
  static constexpr double kHurtRate = 1;    ///< Seconds between shocks, not a setting.
  static constexpr float kSlowSeconds = 1;
  static void Describe(eng::Type<ElectircLine>& type);

  void AnimCallPlayOver();
  void AttackPalyer(eng::GameObject* go);
  void OnTriggerStay(eng::Collider& other) override;

  float electricRate = 3;
  float attackNum = 40;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  double startTime_ = 0;
  ContactTimer hurt_;
  eng::Ref<eng::Animator> animator_;
  eng::Ref<eng::SpriteRenderer> sp_;
  eng::Ref<eng::Collider> coll_;
  eng::PicturePath look_;  ///< The picture a pulse shows.
};

/// A plate that is live for one wait and dead for the other, fading over 1 s at each change,
/// from a random start of 0 to 4 s. Each new wait is chosen before the change lands.
class ElectricFloor final : public eng::Component {
 public:
  static constexpr double kFadeSeconds = 1;
  static constexpr float kFadeAlpha = 0.5f;
  static constexpr int kMaxStartDelay = 4;  ///< Whole seconds, drawn from 0 to this.
  static void Describe(eng::Type<ElectricFloor>& type);

  void StartAnim();
  void ChangeElectric();
  void ChangeStatus();

  float electricTime = 0;    ///< The wait chosen while live, s.
  float noElectricTime = 0;  ///< The wait chosen while dead, s.
  bool isElectric = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Fade(float alpha, bool thenChange);
  bool running_ = false;
  double waitUntil_ = 0;
  eng::Ref<eng::Animator> animator_;
};

/// The area above a plate: while the plate is live it shocks a standing hero by `attackNum` and
/// slows him `attackRate` seconds, whenever more than `attackRate` has passed.
class ElectricAreaTigger final : public eng::Component {
 public:
  static void Describe(eng::Type<ElectricAreaTigger>& type);
  void AttackPalyer(eng::GameObject* go);
  void OnTriggerStay(eng::Collider& other) override;

  eng::Ref<ElectricFloor> ef;
  float attackRate = 1;
  float attackNum = 10;

 private:
  ContactTimer hurt_;
};

/// A zone that stuns an enemy (tag exactly "enemy") walking in for `flahsTime`, unless he already
/// wears a dizziness mark.
class ElectircEnemy final : public eng::Component {
 public:
  static void Describe(eng::Type<ElectircEnemy>& type);
  void OnTriggerEnter(eng::Collider& other) override;

  float flahsTime = 5;
  eng::TemplatePath dizzyEffectPreafab;
};

/// A spark that races A → B (0.6 s) → C (3.6 s), then waits `electricRate` to + 2 s and runs again.
class ElectircFloor final : public eng::Component {
 public:
  static constexpr double kFirstLeg = 0.6, kSecondLeg = 3.6;
  static constexpr float kExtraWait = 2;
  static void Describe(eng::Type<ElectircFloor>& type);
  void MovePs();

  eng::Ref<eng::ParticleSystem> ps;
  eng::Ref<eng::GameObject> posA, posB, posC;
  float electricRate = 6;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  double nextRun_ = 0;
};

/// A spark run started from outside: each StartTrap starts one more endless run, A → B over
/// `moveTime`, then 8 s of wait.
class TrapElectircFoor final : public eng::Component {
 public:
  static constexpr double kRepeatSeconds = 8;
  static void Describe(eng::Type<TrapElectircFoor>& type);
  void StartTrap();
  void StartElectirc();
  int runs() const { return static_cast<int>(nextRuns_.size()); }

  eng::Ref<eng::ParticleSystem> ps;
  eng::Ref<eng::GameObject> ePsObj;
  eng::Ref<eng::GameObject> posA, posB;
  float moveTime = 0.6f;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  std::vector<double> nextRuns_;  ///< One per started routine: when it runs next.
};

}  // namespace game
