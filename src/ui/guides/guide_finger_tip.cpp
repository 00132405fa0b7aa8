// The pulse.
#include "ui/guides/guide_finger_tip.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace game {

void GuideFingerTip::OnStart() {
  // Starts before the first frame, after the HUD has set the finger's scale.
  world()
      .scheduler()
      .Scale(gameObject(), transform().localScale() * kPulseScale, kPulseSeconds)
      .SetLoops(-1, eng::LoopType::PingPong);
}

}  // namespace game
