// The evening door back to the hub.
#include "mechanisms/exits/mission_door.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "services/destination.h"
#include "services/happenings.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "world/daynight/day_time_manager.h"

namespace game {

void MissionDoor::Describe(eng::Type<MissionDoor>& type) { type.Implements<ISceneLink>().Field("isGoing", &MissionDoor::isGoing); }

void MissionDoor::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() != "player" || isGoing) return;
  isGoing = true;
  if (DayTimeManager* clock = DayTimeManager::Instance()) clock->curHour = kEveningHour;
  MemeryData& data = MemeryManager::Instance().memeryData;
  MissionService::RaiseFor(happening::kEveningDoorEntered, kChurchMission);
  // No file is written: the next save point stores the step.
  const Destination hub{kHubScene, kHubMarker};
  if (const auto at = RememberArrival(hub, Path())) data.saveSencePos = SavedAt(*at);
  GoTo(world(), hub);
}

}  // namespace game
