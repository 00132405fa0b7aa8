// A tutorial finger that pulses: its scale goes to 0.8 of what it was and back, 0.6 s each way,
// for as long as it exists.
#pragma once

#include "engine/core/component.h"

namespace game {

class GuideFingerTip final : public eng::Component {
 public:
  static constexpr float kPulseScale = 0.8f;
  static constexpr double kPulseSeconds = 0.6;  ///< One way.

  static void Describe(eng::Type<GuideFingerTip>&) {}

 protected:
  void OnStart() override;
};

}  // namespace game
