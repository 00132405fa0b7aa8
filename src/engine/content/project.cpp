/*
 * Reads project.yaml and passes its layers and physics sections on to the engine, layers first. A
 * missing file or a LoadError is logged and gives false, while an unknown key is just a warning.
 */
#include "engine/content/project.h"

#include "engine/core/yaml.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/yaml.h"
#include "engine/physics/physics2d.h"

namespace eng {

bool LoadProject() {
  auto file = Resources::Find("project", {".yaml"});
  if (!file) {
    log::Error("no project.yaml in the content roots");
    return false;
  }
  try {
    auto doc = LoadYamlFile(*file, file->generic_string());
    std::vector<std::string> layers;
    if (const Value* l = doc->Find("layers"))
      for (auto& item : l->Items()) layers.push_back(item.AsString());
    // Also called without a "layers" key, then with an empty list. Layers stay defined if the
    // physics section fails afterwards.
    Layers::Define(layers);
    if (const Value* physics = doc->Find("physics")) LoadPhysicsSettings(*physics);
    for (auto& [key, v] : doc->Entries())
      if (key != "layers" && key != "physics") log::Warn("{}: unknown project setting '{}'", v.mark().Where(), key);
    return true;
  } catch (const LoadError& e) {
    log::Error("{}", e.what());
    return false;
  }
}

}  // namespace eng
