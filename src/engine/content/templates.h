// Templates (prefabs): object trees kept as originals outside the scene and copied on demand.
// A template file is one object; it may extend another template with `extends:`.
#pragma once

#include "engine/core/world.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Templates final : public WorldService {
 public:
  explicit Templates(World& world);

  /// The resource path ("prefabs/enemies/bat") of a template given by path or by unique file
  /// name ("bat"); nothing, with `problem` set, when there is none or several.
  static std::optional<std::string> Resolve(std::string_view pathOrName, std::string* problem = nullptr);
  static bool Exists(const std::string& pathOrName) { return Resolve(pathOrName).has_value(); }

  /// The original, loaded once; null with the problems appended to `errors` (or logged).
  GameObject* Load(std::string_view pathOrName, std::vector<std::string>* errors = nullptr);
  /// A live copy (name with a suffix); null, with an error logged, when the template is missing.
  GameObject* Instantiate(std::string_view pathOrName, GameObject* parent = nullptr);
  GameObject* Instantiate(std::string_view pathOrName, Vec3 position, float rotation, GameObject* parent = nullptr);

 private:
  World& world_;
  std::map<std::string, Ref<GameObject>> loaded_;
  std::set<std::string> loading_;  ///< Guards against templates that extend themselves.
};

}  // namespace eng
