// The day dial's hand.
#include "world/daynight/clock_ctroller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/memery_manager.h"
#include "services/rotate_over_time.h"

namespace game {

void ClockCtroller::Describe(eng::Type<ClockCtroller>& type) { type.Field("dayTime", &ClockCtroller::dayTime); }

void ClockCtroller::OnStart() {
  // Keeps turning at this speed past the target, one turn every dayTime seconds.
  TransformExtensions::RotateTowardsOverTime(gameObject(), eng::Vec3(0, 0, kTurnDegrees), dayTime);
}

void ClockCtroller::OnTriggerEnter(eng::Collider& other) {
  if (eng::ToLower(other.gameObject().name()) != kMarkerName) return;
  eng::log::Info("{}", kMarkerName);
  MemeryData& data = MemeryManager::Instance().memeryData;
  if (!data.player) data.player.emplace();
  ++data.player->liveDay;  // reaches the save file at the next save point
  world().Service<EventService>().GetEvent<UIEvent>().Publish(UIEventName(UIEventName::LiveDay));
}

}  // namespace game
