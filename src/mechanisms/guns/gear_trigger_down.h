// A platform that sinks once the hero steps on it, the camera shaking, while the robot kind's
// laser beams flash down at random spots around it, each announced by a blinking marker 1 s
// before it fires.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"

#include <vector>

namespace eng {
class Collider;
}  // namespace eng

namespace game {

class RebotBassLaserLight;

class GearTriggerDown final : public eng::Component {
 public:
  static constexpr double kStartSeconds = 1;     ///< From the touch to the descent.
  static constexpr double kWarnSeconds = 1;      ///< From a marker to its beam.
  static constexpr float kMinChoice = 1, kMaxChoice = 3;  ///< Seconds between two choices.
  static constexpr float kAlertHeight = 100;     ///< Above the platform.
  static constexpr double kBlinkSeconds = 0.2, kAlertSeconds = 2;
  static void Describe(eng::Type<GearTriggerDown>& type);
  void OnTriggerEnter(eng::Collider& other) override;

  eng::TemplatePath dropAlert;          ///< The warning marker; a copy for each beam.
  eng::Ref<eng::GameObject> triggerObj;  ///< Shown while it moves.
  float needTime = 6;                   ///< Seconds of the descent.
  eng::Vec3 downPos{0, 0, 0};           ///< Its y is the local y it sinks to.
  std::vector<eng::Ref<eng::GameObject>> rbls;  ///< Each carries a RebotBassLaserLight.
  bool isDown = false;

 private:
  eng::Routine StartFireLaser();
  void Descend();
  void ChooseBeam();
  int _index = 0;
};

}  // namespace game
