// The day dial: a hand that turns once every dayTime seconds and counts a day lived each time it
// passes the marker object "dayhit".
#pragma once

#include "engine/core/component.h"

namespace game {

class ClockCtroller final : public eng::Component {
 public:
  static constexpr float kDefaultTurnSeconds = 180;
  /// Degrees of one turn, clockwise (negative about z).
  static constexpr float kTurnDegrees = -360;
  static constexpr const char* kMarkerName = "dayhit";

  static void Describe(eng::Type<ClockCtroller>& type);

  float dayTime = kDefaultTurnSeconds;  ///< Seconds of one full turn of the hand.

  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  void OnStart() override;
};

}  // namespace game
