/*
 * Carries out calls written in content by running an action on the target's components. Invoke
 * walks a snapshot of them, reads the text argument anew for each one that has the action, and
 * reports whether at least one was called. InvokeAll ignores that result, so a call that fails
 * doesn't stop the ones after it.
 */
#include "engine/core/call.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

void Call::Describe(Type<Call>& type) {
  type.Field("target", &Call::target)
      .Field("component", &Call::component)
      .Field("action", &Call::action)
      .Field("argument", &Call::argument)
      .Field("objectArgument", &Call::objectArgument);
}

bool Call::Invoke() const {
  GameObject* t = target.get();
  if (!t) {
    log::Error("the call '{}' has no target", action);
    return false;
  }
  bool called = false;
  // Copy the list: an action may add or remove components.
  std::vector<Ref<Component>> components;
  for (auto& c : t->components()) components.emplace_back(c.get());
  for (const Ref<Component>& ref : components) {
    Component* c = ref.get();
    // The type name must match exactly: naming a base type doesn't reach components of a derived
    // one.
    if (!c || (!component.empty() && c->type().name != component)) continue;
    const ActionInfo* info = c->type().FindAction(action);
    if (!info) continue;
    ActionArg arg;
    try {
      if (info->arg == ArgKind::Object)
        arg = objectArgument;
      else if (!argument.empty())
        arg = info->ParseArg(Value::Scalar(argument));
    } catch (const std::exception& e) {
      log::Error("bad argument '{}' for {}: {}", argument, action, e.what());
      // A bad argument skips just this component; if no other one answers, the error below is
      // logged too.
      continue;
    }
    c->Call(action, arg);
    called = true;
  }
  if (!called) log::Error("nothing on {} answers the call '{}'", t->Path(), action);
  return called;
}

void InvokeAll(const std::vector<Call>& calls) {
  for (const Call& call : calls) call.Invoke();
}

}  // namespace eng
