// The power station's run trigger: the hero's first entry (his tag in any letter case) sets the
// chasing walls going through the level's script. No pause, no camera move.
#pragma once

#include "engine/core/component.h"

namespace eng {
class Collider;
}  // namespace eng

namespace game {

/// The level script that sets its chasing walls going; it lives in a later folder.
class IFinalBossStart {
 public:
  virtual ~IFinalBossStart() = default;
  virtual void StartFinalBoss() = 0;
};

class TriggerRunGo final : public eng::Component {
 public:
  static void Describe(eng::Type<TriggerRunGo>& type);

  bool triggered = false;

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
