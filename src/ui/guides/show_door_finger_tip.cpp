// The door finger's check on entering.
#include "ui/guides/show_door_finger_tip.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "services/config_manager.h"
#include "services/memery_manager.h"

namespace game {

// Decides, each time an object with the player's tag enters the trigger, which of two fingers to
// show. Both the mission id and its status must match the fields; otherwise both fingers are
// hidden.
void ShowDoorFingerTip::Describe(eng::Type<ShowDoorFingerTip>& type) {
  type.Field("tipFinger", &ShowDoorFingerTip::tipFinger)
      .Field("tipFingerPc", &ShowDoorFingerTip::tipFingerPc)
      .Field("mainMissinId", &ShowDoorFingerTip::mainMissinId)
      .Field("mainMissioStatus", &ShowDoorFingerTip::mainMissioStatus);
}

// Nothing is re-evaluated between entries, so a mission that changes while the player stands here
// shows at the next entry.
void ShowDoorFingerTip::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag(kPlayerTag)) return;
  const MainMission& mission = MemeryManager::Instance().GetCurMainMission();
  const bool current = mission.missionId == mainMissinId && mission.missionStatus == mainMissioStatus;
  const ConfigManager* config = ConfigManager::Instance();
  // Without a config manager the touch finger is the one used.
  const bool pc = config && config->isPc;
  if (tipFingerPc) tipFingerPc->SetActive(current && pc);
  if (tipFinger) tipFinger->SetActive(current && !pc);
}

}  // namespace game
