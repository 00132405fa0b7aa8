// The doctor's hold-to-open room and his mending pose.
#include "rooms/hub/gear_dr_w.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "rooms/defence/lab_room_spawner.h"

namespace game {

// Adds the mending pose and the defence's lock to the base door, looking up at start the animator
// and the spawner if the template left them empty.
void GearDrW::Describe(eng::Type<GearDrW>& type) {
  type.Base<HoldDoor>()
      .Field("labRoomPanel", &HoldDoor::shopRoomPanel)
      .Field("animator", &GearDrW::animator)
      .Field("lrs", &GearDrW::lrs)
      .Action("Mending", &GearDrW::Mending);
}

void GearDrW::OnStart() {
  if (!animator) animator = eng::Ref<eng::Animator>(gameObject().GetComponent<eng::Animator>());
  if (!lrs) lrs = eng::Ref<LabRoomSpawner>(world().FindObjectOfType<LabRoomSpawner>());
  Mending(false);
}

void GearDrW::OnUpdate() {
  // The whole base update is skipped, so a re-arm pending there also waits until `isStart` clears;
  // without a spawner the door updates as usual.
  if (lrs && lrs->isStart) return;
  HoldDoor::OnUpdate();
}

void GearDrW::Mending(bool ismend) {
  if (animator) animator->SetBool(kMendParameter, ismend);
}

}  // namespace game
