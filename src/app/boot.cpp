#include "app/boot.h"

#include "app/registrations.h"
#include "engine/content/scenes.h"

namespace app {

std::unique_ptr<eng::World> Boot(const Settings& settings) {
  RegisterComponents();
  if (!ApplyProcessSettings(settings)) return nullptr;
  auto world = std::make_unique<eng::World>(settings.seed);
  if (!world->Service<eng::Scenes>().LoadNow(settings.scene)) return nullptr;
  return world;
}

}  // namespace app
