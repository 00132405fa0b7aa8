#include "rooms/registrations.h"

#include "engine/core/world.h"
#include "rooms/spawner_randow_box.h"

namespace game {
void RegisterRoomsComponents() { eng::Register<SpawnerRandowBox>(); }
}  // namespace game
