// Fuzzes the scene and template loader: YAML text (the first byte picks a scene document or a
// template file's tree) parsed, built into objects with their components and references, and run
// for a frame. Templates a document names come from the engine tests' own little content.
#include "engine/content/object_builder.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/yaml.h"

namespace {

/// A component with the kinds of field content uses: a number, references, a text.
class Mover : public eng::Component {
 public:
  static void Describe(eng::Type<Mover>& t) {
    t.Field("speed", &Mover::speed).Field("weapon", &Mover::weapon).Field("target", &Mover::target)
        .Field("label", &Mover::label);
  }
  float speed = 0;
  eng::Ref<eng::GameObject> weapon;
  eng::Ref<eng::GameObject> target;
  std::string label;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::log::SetConsoleLevel(eng::log::Level::Error);  // load problems are returned, not logged
  eng::Register<Mover>();
  eng::Resources::SetRoots({std::string(HOUNDFALL_SOURCE_DIR) + "/tests/engine/content/fixture"});
  eng::Resources::RegisterKind("template", [](const std::string& p) { return eng::Templates::Exists(p); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  const bool asTemplate = bytes[0] & 1;
  const std::string_view text(reinterpret_cast<const char*>(bytes + 1), size - 1);
  eng::Value doc;
  try {
    doc = eng::ParseYaml(text, "fuzz.yaml");
  } catch (const eng::LoadError&) {
    return 0;
  }
  eng::World world;
  std::vector<std::string> errors;
  if (asTemplate) {
    eng::LoadContext ctx;
    try {
      eng::World::Construction building(world);
      eng::ObjectBuilder builder(world, world.Service<eng::Templates>(), ctx, eng::ObjectBuilder::Mode::Template);
      if (eng::GameObject* root = builder.Build(doc, nullptr)) builder.ResolveRefs({root});
    } catch (const eng::LoadError&) {
    }
  } else {
    world.Service<eng::Scenes>().LoadDocument(doc, "Fuzz", &errors);
  }
  world.Step();
  return 0;
}
