// The area that makes its content calls when a body of its tag first comes in.
#include "mechanisms/switches/trigger_calls.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"

namespace game {

void TriggerCalls::Describe(eng::Type<TriggerCalls>& type) {
  type.Required("tag", &TriggerCalls::tag).Field("calls", &TriggerCalls::calls);
}

void TriggerCalls::OnTriggerEnter(eng::Collider& other) {
  if (fired_ || other.gameObject().tag() != tag) return;
  fired_ = true;
  eng::InvokeAll(calls);
}

}  // namespace game
