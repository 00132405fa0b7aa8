// The hour clock.
#include "world/daynight/day_time_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/event_service.h"
#include "services/events.h"

#include <algorithm>

namespace game {
namespace {

/// Where the world keeps its clock, so the clock empties with the world.
class DayTimeClockSlot final : public eng::WorldService {
 public:
  explicit DayTimeClockSlot(eng::World&) {}
  eng::Ref<DayTimeManager> clock;
};

}  // namespace

void DayTimeManager::Describe(eng::Type<DayTimeManager>& type) {
  type.Implements<IDayClock>();
  type.Base<GamePause>()
      .Field("timeOfDay", &DayTimeManager::timeOfDay)
      .Action("StartClock", &DayTimeManager::StartClock)
      .Action("StopClock", &DayTimeManager::StopClock)
      .Action("SetHour", &DayTimeManager::SetHour);
}

DayTimeManager* DayTimeManager::Instance() {
  eng::World* world = eng::World::Current();
  auto* slot = world ? world->FindService<DayTimeClockSlot>() : nullptr;
  return slot ? slot->clock.get() : nullptr;
}

void DayTimeManager::OnCreate() {
  auto& slot = world().Service<DayTimeClockSlot>();
  if (slot.clock && slot.clock.get() != this && !slot.clock->isDestroyPending()) {
    // The run's clock keeps its hour; this scene's copy goes.
    duplicate_ = true;
    world().Destroy(this);
    return;
  }
  slot.clock = this;
  world().KeepOnLoad(&gameObject());
  unitTime = timeOfDay / kHoursPerDay;
  curHour = 0;
  isStop = true;
}

void DayTimeManager::OnStart() {
  if (duplicate_) return;
  // The creator may set the day length between creation and the first frame.
  unitTime = timeOfDay / kHoursPerDay;
  startTime = world().time().time;
  Publish();
}

void DayTimeManager::OnUpdate() {
  if (duplicate_ || isStop || paused) return;
  const double now = world().time().time;
  if (now - startTime <= unitTime) return;
  startTime = now;
  // A written hour outside 0..23 is brought back into the day first.
  const int hour = std::clamp(curHour, 0, kLastHour);
  curHour = hour == kLastHour ? 0 : hour + 1;
  Publish();
}

void DayTimeManager::StartClock() { isStop = false; }

void DayTimeManager::StopClock() { isStop = true; }

void DayTimeManager::SetHour(int hour) {
  curHour = std::clamp(hour, 0, kLastHour);
  if (started() && !duplicate_) Publish();
}

void DayTimeManager::Publish() {
  world().Service<EventService>().GetEvent<DayTimeEvent>().Publish(DayTimeEventName(curHour));
}

}  // namespace game
