/*
 * Registers the components, applies the process settings, then builds the seeded world and loads
 * its start scene, returning null when the settings or the scene fail.
 */
#include "app/boot.h"

#include "app/registrations.h"
#include "engine/content/scenes.h"
#include "engine/render/renderer.h"

namespace app {

std::unique_ptr<eng::World> Boot(const Settings& settings) {
  RegisterComponents();
  if (!ApplyProcessSettings(settings)) return nullptr;
  auto world = std::make_unique<eng::World>(settings.seed);
  // Both sizes must be positive: 1280 by 0 sets nothing.
  if (settings.windowWidth > 0 && settings.windowHeight > 0)
    world->Service<eng::Renderer>().SetWindowSize(settings.windowWidth, settings.windowHeight);
  if (!world->Service<eng::Scenes>().LoadNow(settings.scene)) return nullptr;
  return world;
}

}  // namespace app
