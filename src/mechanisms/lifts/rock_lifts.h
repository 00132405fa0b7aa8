// The lifts that start when the hero steps on: the camera shakes, rocks rain on the cabin from
// random points above it, each shown first by a blinking sign, and 4 s later the ride begins;
// the rain stops on arrival. `GearLift` rides up (wheels, walls), `GearDownLift` rides down.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"

#include <vector>

namespace game {

/// What both lifts share: the rock rain and the warning signs.
class RockRainLift : public eng::Component {
 public:
  static constexpr double kStartSeconds = 4;
  static constexpr float kMinGap = 1, kMaxGap = 1.5f;  ///< Seconds between two rocks.
  static constexpr float kAlertAbove = 100;            ///< Units above the lift.
  static constexpr double kAlertBlinkSeconds = 0.2, kAlertSeconds = 2;
  static void Describe(eng::Type<RockRainLift>& type);

  /// One rock and its warning sign.
  virtual void StartDrop() = 0;
  /// The arrival.
  virtual void CallMoveOver() = 0;

  eng::TemplatePath dropAlert;
  float needTime = 6;  ///< Seconds of the ride.
  eng::Vec3 downPos{0};
  bool isMoving = false;

 protected:
  /// The rain until stopped by its name "StartDropTrap".
  eng::Routine StartDropTrap();
  void StartRain();
  void StopRain();
  void Shake();
  /// The blinking sign, a child of the lift, above it at `x`.
  void Alert(float x);
  /// A random x within the width of the lift's own picture.
  float DropX();
  void Ride(float y, void (RockRainLift::*done)());
};

class GearLift final : public RockRainLift {
 public:
  static constexpr float kWheelTorque = 2;
  static constexpr double kRockSeconds = 3;
  static void Describe(eng::Type<GearLift>& type);
  void OnCollisionEnter(const eng::Collision& collision) override;
  void StartUp();
  void StartDown();
  void StartDrop() override;
  void CallMoveOver() override;

  std::vector<eng::TemplatePath> dropGos;
  eng::Ref<eng::GameObject> leftWhell, rightWhell, walls, particlesStone;
  eng::Vec3 upPos{0};
  bool isUp = false;

 protected:
  void OnStart() override;

 private:
  void SpinWheels(float torque);
};

class GearDownLift final : public RockRainLift {
 public:
  static void Describe(eng::Type<GearDownLift>& type);
  void OnTriggerEnter(eng::Collider& other) override;
  void StartDown();
  void StartDrop() override;
  void CallMoveOver() override;

  eng::TemplatePath dropGo;
  eng::Ref<eng::GameObject> dropPos;
  bool isDown = false;
  float posLeft = 0, posRight = 0;  ///< Not read.
};

}  // namespace game
