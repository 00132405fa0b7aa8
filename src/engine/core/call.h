// A call written in content: "call this action on that object", made by buttons, triggers and
// level objects that tell another object something without an interface of their own.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/reflection.h"

#include <string>
#include <vector>

namespace eng {

/// The action `action` of the target object's components (only those of type `component` when
/// it is set), with an optional argument written as text or an object.
struct Call {
  static void Describe(Type<Call>& type);

  Ref<GameObject> target;
  std::string component;
  std::string action;
  std::string argument;            ///< Read as the action's argument type; empty: none.
  Ref<GameObject> objectArgument;  ///< For actions that take an object.

  /// Calls it; false (after logging an error) when there is no target or nothing on it answers:
  /// whoever wrote the call expects it to be answered.
  bool Invoke() const;
};

/// Makes every call of a list in order.
void InvokeAll(const std::vector<Call>& calls);

}  // namespace eng
