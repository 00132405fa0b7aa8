// The laboratory doctor (GearDrW): held open like a room door, he covers the screen and opens his
// room (LabRoom) over the paused game. His animator's "mend" shows him at work; he starts idle.
// While the laboratory defence runs (`lrs`) he cannot be opened.
#pragma once

#include "engine/animation/animator.h"
#include "rooms/hub/hold_door.h"

namespace game {

class LabRoomSpawner;

class GearDrW final : public HoldDoor {
 public:
  static constexpr const char* kMendParameter = "mend";

  static void Describe(eng::Type<GearDrW>& type);

  /// The animator's "mend" set.
  void Mending(bool ismend);

  eng::Ref<eng::Animator> animator;
  eng::Ref<LabRoomSpawner> lrs;  ///< The scene's defence; found when he starts.

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace game
