// The stars over a stunned enemy: a pooled mark that goes back to the pool after its time.
#pragma once

#include "engine/core/component.h"

namespace game {

class DizzyEffect final : public eng::Component {
 public:
  static void Describe(eng::Type<DizzyEffect>& type);

  /// Lives `delayTime` seconds of game time from now.
  void Init(float delayTime);

  float aliveTime = 0;    ///< Seconds to live.
  double startTime = 0;   ///< Game time of the start.

 protected:
  void OnUpdate() override;
};

}  // namespace game
