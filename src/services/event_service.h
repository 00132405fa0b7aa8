// The event bus: one event object per event class, made on first request. It lives in the
// world, so a new world starts with a new bus.
#pragma once

#include "engine/core/world.h"
#include "services/event_base.h"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace game {

class EventService final : public eng::WorldService {
 public:
  explicit EventService(eng::World&) {}

  /// The bus of the current world (throws std::logic_error when there is no world).
  static EventService& Instance();

  /// The one event object of class T; callers fetch it at each use and keep no reference.
  template <class T>
  T& GetEvent() {
    static_assert(std::is_base_of_v<EventBase, T>);
    for (auto& [type, e] : events_)
      if (type == typeid(T)) return static_cast<T&>(*e);
    events_.emplace_back(typeid(T), std::make_unique<T>());
    return static_cast<T&>(*events_.back().second);
  }
  /// Empties every subscriber list and forgets the events; the next GetEvent makes new ones.
  void ClearAll();
  /// Empties the subscriber lists of every event but those marked KeepOnLevelChanging.
  void ClearOnLevelChanging(int level);

 private:
  std::vector<std::pair<std::type_index, std::unique_ptr<EventBase>>> events_;
  /// Forgotten events stay alive until the world goes, in case one is being published.
  std::vector<std::unique_ptr<EventBase>> retired_;
};

}  // namespace game
