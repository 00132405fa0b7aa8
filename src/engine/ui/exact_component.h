// A component of a final class found by its type record: the layout and hit passes ask every
// node for its rectangle, element and scaler, and a dynamic_cast per component was most of their
// cost.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

#include <type_traits>

namespace eng::ui {

/// The first live T of `o` (T final, so its type record names it exactly), or null.
template <class T>
T* ExactComponent(const GameObject& o) {
  static_assert(std::is_final_v<T>, "only a final class is named exactly by its type record");
  const TypeInfo* type = &TypeOf<T>();
  for (const auto& c : o.components())
    if (&c->type() == type && !c->isDestroyed()) return static_cast<T*>(c.get());
  return nullptr;
}

/// Calls `f` with every live T of `o`, in order.
template <class T, class F>
void ForEachExactComponent(const GameObject& o, F&& f) {
  static_assert(std::is_final_v<T>, "only a final class is named exactly by its type record");
  const TypeInfo* type = &TypeOf<T>();
  for (const auto& c : o.components())
    if (&c->type() == type && !c->isDestroyed()) f(*static_cast<T*>(c.get()));
}

/// The same on `o` or its nearest ancestor that has one.
template <class T>
T* ExactComponentInParent(const GameObject& o) {
  for (const GameObject* g = &o; g; g = g->parent())
    if (T* t = ExactComponent<T>(*g)) return t;
  return nullptr;
}

}  // namespace eng::ui
