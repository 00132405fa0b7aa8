// What unlocks a stop of a lift and shows it: the electric lift's wall switch (a fade to the lift,
// whose down button blinks), the five-floor lift's floor switch (the button blinks, no camera), and
// the petrol drum of the lift shaft, which a shot blows up: the stone stair sinks, the lift starts
// up and the wall that kept the hero back goes.
#pragma once

#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "mechanisms/switches/switch_sequence.h"
#include "player/bullets/bullet_targets.h"

namespace eng::ui {
class Image;
}

namespace game {

class GearElectricalLift;
class GearTriggerLift;

/// Blinks `image` to `to` (white) and back, `seconds` a leg, four legs; `then` at the end.
void BlinkLiftButton(eng::Component& owner, eng::ui::Image* image, double seconds, std::function<void()> then,
                     eng::Color to = eng::Color::White());

class GearOpenLift final : public SwitchSequence {
 public:
  static constexpr double kBlinkSeconds = 0.2;
  static void Describe(eng::Type<GearOpenLift>& type);

  eng::Ref<eng::GameObject> lift;  ///< Carries the GearElectricalLift.
  eng::Ref<eng::GameObject> tipUi, camerTarget;  ///< Not read.

 protected:
  void OnStart() override;
  void OpenGear() override;

 private:
  GearElectricalLift* Lift() const;
};

class GearLiftOnOff final : public SwitchSequence {
 public:
  static constexpr double kBlinkSeconds = 0.2;
  static void Describe(eng::Type<GearLiftOnOff>& type);

  int floor = 1;                   ///< The floor it opens, 1 to 5.
  eng::Ref<eng::GameObject> lift;  ///< Carries the GearTriggerLift.
  eng::Ref<eng::GameObject> tipUi, camerTarget;  ///< Not read.

 protected:
  void OnStart() override;
  /// No pause and no camera: the bar opens it and the lift's down button blinks at once.
  void OnUpdate() override;
  void OpenGear() override {}

 private:
  void Open();
};

class GearLiftPetrol final : public SwitchSequence, public IGearLiftPetrol {
 public:
  static constexpr double kStairDelay = 1, kStairSeconds = 1, kBlinkSeconds = 0.5, kLiftShownSeconds = 1;
  static constexpr double kWallSeconds = 5;  ///< From the camera's return to the wall's going.
  static void Describe(eng::Type<GearLiftPetrol>& type);

  void BombPetrol() override;
  void OnTriggerEnter(eng::Collider& other) override;

  eng::TemplatePath bombPs;
  eng::Ref<eng::GameObject> lift, stone, playerWall;

 protected:
  void OnUpdate() override {}
  void OpenGear() override {}

 private:
  void ShowLift();
  bool isBomb_ = false;
};

}  // namespace game
