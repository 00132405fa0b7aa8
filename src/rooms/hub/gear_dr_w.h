// The laboratory doctor (GearDrW): held open like a room door, he covers the screen and opens his
// room (LabRoom) over the paused game. His animator's "mend" shows him at work; he starts idle.
#pragma once

#include "engine/animation/animator.h"
#include "rooms/hub/hold_door.h"

namespace game {

class GearDrW final : public HoldDoor {
 public:
  static constexpr const char* kMendParameter = "mend";

  static void Describe(eng::Type<GearDrW>& type);

  /// The animator's "mend" set.
  void Mending(bool ismend);

  eng::Ref<eng::Animator> animator;

 protected:
  void OnStart() override;
};

}  // namespace game
