// Builds objects from content documents: plain objects, template instances with overrides,
// children, edits of template children and components with their fields, strictly.
#pragma once

#include "engine/core/world.h"

#include <vector>

namespace eng {

class Templates;

class ObjectBuilder {
 public:
  /// Both build originals outside the scene; a scene may keep roots across loads and name
  /// objects by absolute path, a template only its own objects.
  enum class Mode { Template, Scene };
  ObjectBuilder(World& world, Templates& templates, LoadContext& ctx, Mode mode);

  /// Call inside a World::Construction. Returns null only when `doc` is not an object at all.
  GameObject* Build(const Value& doc, GameObject* parent);
  /// Resolves the references collected so far; absolute paths ("/Root/x") look among `roots`.
  void ResolveRefs(const std::vector<GameObject*>& roots);

 private:
  void ApplyKeys(GameObject& o, const Value& doc);
  void ApplyComponent(GameObject& o, const std::string& typeName, const Value& fields);

  World& world_;
  Templates& templates_;
  LoadContext& ctx_;
  Mode mode_;
};

}  // namespace eng
