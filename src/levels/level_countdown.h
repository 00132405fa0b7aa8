// The countdown of a level played against the clock (the oxygen level): whole seconds left,
// counted down once per real second and shown as "mm:ss"; oxygen bottles add to it. It only
// counts: what happens at zero belongs to the level's own script.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "mechanisms/switches/instant_switches.h"

#include <string>

namespace game {

class LevelCountdown final : public eng::Component, public ICountdownLevel {
 public:
  static void Describe(eng::Type<LevelCountdown>& type);

  void AddTime(float seconds) override;
  float GetLeftTime() const { return totalTime; }

  float totalTime = 60;  ///< Seconds left.
  eng::Ref<eng::ui::Text> label;

 protected:
  void OnStart() override;

 private:
  eng::Routine CountDown();
  void Show();
};

}  // namespace game
