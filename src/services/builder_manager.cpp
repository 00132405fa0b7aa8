// The start-up guard.
#include "services/builder_manager.h"

#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/game_manager.h"
#include "services/game_settings.h"
#include "services/singleton.h"

namespace game {

// Runs before every other create step of its scene, so the managers exist when they wake.
constexpr int kGuardOrder = -10000;

void BuilderManager::Describe(eng::Type<BuilderManager>& type) {
  type.Order(kGuardOrder).Field("managerPrefab", &BuilderManager::managerPrefab);
}

void BuilderManager::OnCreate() {
  if (GameManager::Instance()) return;
  world().SetTargetFrameRate(GameSettings::Current().platform == "android" ? kAndroidFrameRate : kFrameRate);
  if (managerPrefab.empty()) {
    eng::log::Error("{}: no manager template", Path());
    return;
  }
  // Singletons that the managers' template makes now are where they belong (see Singleton<T>).
  struct StartingUp {
    SingletonRegistry& registry;
    explicit StartingUp(SingletonRegistry& r) : registry(r) { registry.startingUp = true; }
    ~StartingUp() { registry.startingUp = false; }
  } startingUp(world().Service<SingletonRegistry>());
  world().Service<eng::Templates>().Instantiate(managerPrefab.path);
}

}  // namespace game
