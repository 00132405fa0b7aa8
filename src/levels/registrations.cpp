#include "levels/registrations.h"

#include "engine/core/world.h"
#include "levels/level1_spawner.h"

namespace game {
void RegisterLevelsComponents() { eng::Register<Level1Spawner>(); }
}  // namespace game
