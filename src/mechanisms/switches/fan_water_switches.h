// Two switches that change a hazard where it stands, with the HUD left alone: the fan switch turns
// its two blade fans the other way (again and again), the frozen-water switch freezes a poisoned
// pool into a floor (once).
#pragma once

#include "engine/core/handle.h"
#include "engine/render/picture.h"
#include "mechanisms/hazards/fans.h"
#include "mechanisms/switches/switch_sequence.h"

#include <functional>

namespace eng {
class SpriteRenderer;
}  // namespace eng

namespace game {

/// A blade fan that turns on its own (through a game pause too) and hurts through its blades.
class GearHitFan final : public eng::Component, public IFan {
 public:
  static constexpr double kTurnSeconds = 1;  ///< From the call to the turn, and from it to the callback.
  static void Describe(eng::Type<GearHitFan>& type);

  void AttackPlayer(BasePlayer& bp) override;
  /// Turns the fan the other way 1 s from now, then runs `action` 1 s later.
  void ChangeRotationVector(std::function<void()> action);

  float attackNum = 0;
  int rotationVector = 1;   ///< +1 or -1.
  float rotateSpeed = 0.1f;  ///< Degrees a second.
  float changeTime = 1;     ///< Not read.

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  float realSpeed = 0;
  std::function<void()> changeCallAction;
};

/// Pauses the game, turns both fans over and resumes 2.5 s after its control opened; usable again
/// 0.1 s later.
class GearFanOnOff final : public SwitchSequence {
 public:
  static constexpr double kRearmSeconds = 0.1;
  static void Describe(eng::Type<GearFanOnOff>& type);
  void AnimOver();

  eng::Ref<GearHitFan> fanLeft, fanRight;
  eng::TemplatePath tipUi;                ///< Not read.
  eng::Ref<eng::GameObject> camerTarget;  ///< Not read.

 protected:
  void OpenGear() override;
};

/// The pool that freezes: poisoned water with its picture, or the frozen floor with its own.
class GearPoisonFroenWater final : public eng::Component {
 public:
  static void Describe(eng::Type<GearPoisonFroenWater>& type);
  void OpenFroenFloor();

  eng::Ref<eng::GameObject> froenWater, froenFloor;
  eng::PicturePath waterSp, froenSp;

 protected:
  void OnStart() override;

 private:
  eng::Ref<eng::SpriteRenderer> sp;
};

/// Freezes its pool in the frame its control opens, once a scene load. OpenGear is the longer
/// form that shows the pool with the camera.
class GearFroenWaterOnOff final : public SwitchSequence {
 public:
  static constexpr float kTrailSmoothness = 0.1f;
  static constexpr double kFreezeSeconds = 0.5, kBackSeconds = 0.5, kSmoothSeconds = 0.1;
  static void Describe(eng::Type<GearFroenWaterOnOff>& type);
  void OpenGear() override;

  eng::Ref<GearPoisonFroenWater> poisonWater;
  eng::TemplatePath tipUi;
  eng::Ref<eng::GameObject> camerTarget;  ///< Not read.

 protected:
  void OnUpdate() override;
};

}  // namespace game
