// Required fields left empty in an object tree.
#include "engine/content/required_fields.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <fmt/core.h>

namespace eng {
namespace {
// Visits an object before its children, depth first, and appends to one shared list, so messages
// come out in tree order. A required field without an isSet check is skipped, as nothing here
// could tell whether it was filled.
void Collect(const GameObject& o, std::string_view where, std::vector<std::string>& out) {
  for (const auto& c : o.components()) {
    const TypeInfo& type = c->type();
    for (const FieldInfo& f : type.fields)
      if (f.required && f.isSet && !f.isSet(static_cast<const Component*>(c.get())))
        out.push_back(fmt::format("{}: {}: {}.{} is required but left empty", where, o.Path(), type.name, f.name));
  }
  for (const auto& child : o.children()) Collect(*child, where, out);
}
}  // namespace

std::vector<std::string> UnsetRequiredFields(const GameObject& root, std::string_view where) {
  std::vector<std::string> out;
  // An empty result means no gap was found.
  Collect(root, where, out);
  return out;
}

}  // namespace eng
