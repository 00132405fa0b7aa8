// The doctor's hold-to-open room and his mending pose.
#include "rooms/hub/gear_dr_w.h"

#include "engine/core/game_object.h"

namespace game {

void GearDrW::Describe(eng::Type<GearDrW>& type) {
  type.Base<HoldDoor>()
      .Field("labRoomPanel", &HoldDoor::shopRoomPanel)
      .Field("animator", &GearDrW::animator)
      .Action("Mending", &GearDrW::Mending);
}

void GearDrW::OnStart() {
  if (!animator) animator = eng::Ref<eng::Animator>(gameObject().GetComponent<eng::Animator>());
  Mending(false);
}

void GearDrW::Mending(bool ismend) {
  if (animator) animator->SetBool(kMendParameter, ismend);
}

}  // namespace game
