// The evening door back to the hub.
#include "mechanisms/exits/mission_door.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "mechanisms/exits/arrival.h"
#include "mechanisms/exits/level_steps.h"
#include "services/happenings.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "services/sence_manager.h"
#include "world/daynight/day_time_manager.h"

namespace game {

void MissionDoor::Describe(eng::Type<MissionDoor>& type) { type.Field("isGoing", &MissionDoor::isGoing); }

void MissionDoor::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() != "player" || isGoing) return;
  isGoing = true;
  if (DayTimeManager* clock = DayTimeManager::Instance()) clock->curHour = kEveningHour;
  MemeryData& data = MemeryManager::Instance().memeryData;
  MissionService::RaiseFor(happening::kEveningDoorEntered, kChurchMission);
  const eng::Vec3 arrival = ArrivalOr(kHubScene, kHubMarker, kHubArrival, Path());
  SenceManager::Instance()->UpdateBackPos(kHubScene, arrival);
  data.saveSencePos = SavedVector{arrival.x, arrival.y, arrival.z};
  LoadSceneCovered(world(), kHubScene, true);
}

}  // namespace game
