// Spikes that pop out of the floor on their rhythm and rows of sticks that shoot out of walls:
// both hurt the hero at entry and again every `hurtRateTime` while he stays, and the big stone
// ball breaks them for good.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "mechanisms/hazards/contact_damage.h"

#include <vector>

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

namespace game {

/// A hazard that hurts at entry and while staying; its contact area is whatever collider its
/// object has, shown or not.
class StayingHazard : public eng::Component {
 public:
  /// The rolling stone that breaks spikes and stick heads it runs into.
  static constexpr const char* kStoneBall = "大石球";

  static void Describe(eng::Type<StayingHazard>& type);

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;

  float attackNum = 50;     ///< Health a hit takes.
  float hurtRateTime = 1;   ///< Seconds between two hits while the hero stays.

 private:
  ContactTimer timer_;
};

/// A floor spike: hidden, then shown every `delayTime` seconds by its "show" clip, whose end
/// (AnimOverCall) hides it again. Its routine runs on through a game pause.
class GearSpike final : public StayingHazard {
 public:
  static constexpr const char* kShowState = "show";
  static void Describe(eng::Type<GearSpike>& type);

  void StartTrap();
  void AnimOverCall();

  float startDelayTime = 0;  ///< Seconds before the first show.
  float delayTime = 0;       ///< Seconds between two shows.
  eng::Ref<eng::SpriteRenderer> sp;  ///< Taken from the object.
  eng::Ref<eng::Animator> anim;

 protected:
  void OnStart() override;

 private:
  eng::Routine Show();
};

/// The hurting head of a stick; its row's GearStick moves it.
class GearStickHead final : public StayingHazard {
 public:
  static void Describe(eng::Type<GearStickHead>& type);
};

/// A row of sticks: out to a fifth of their height, held, back in, held safe, and again. The
/// last of `topSticks` paces the cycle; with none the sticks move out once and stay.
class GearStick final : public eng::Component {
 public:
  static constexpr float kOutScale = 0.2f;  ///< Height scale of a stick that is out.
  static constexpr float kInScale = 1;
  static void Describe(eng::Type<GearStick>& type);

  void MoveOut();
  void MoveIn();
  void DelayHurt();
  void DelaySafe();

  std::vector<eng::Ref<eng::GameObject>> topSticks, bottomSticks;
  float moveOutTime = 0, moveInTime = 0;  ///< Seconds of each move.
  float hurtDelayTime = 0;  ///< Seconds held out.
  float safeDelayTime = 0;  ///< Seconds held in.

 protected:
  void OnStart() override;

 private:
  void MoveAll(float scaleY, float seconds, void (GearStick::*next)());
};

}  // namespace game
