// The event bus of the current world.
#include "services/event_service.h"

#include <stdexcept>

namespace game {

// Finds the current world's bus and empties it in two ways: ClearAll also drops the event objects,
// while ClearOnLevelChanging keeps them registered.
EventService& EventService::Instance() {
  eng::World* world = eng::World::Current();
  if (!world) throw std::logic_error("the event bus needs a world");
  return world->Service<EventService>();
}

void EventService::ClearAll() {
  for (auto& [type, e] : events_) {
    e->ClearAll();
    // Only the pointer moves, so the event keeps its address.
    retired_.push_back(std::move(e));
  }
  events_.clear();
}

void EventService::ClearOnLevelChanging(int /*level*/) {
  for (auto& [type, e] : events_)
    if (!e->KeepOnLevelChanging) e->ClearAll();
}

}  // namespace game
