#include "rooms/registrations.h"

#include "engine/core/world.h"
#include "rooms/defence/lab_defence_time.h"
#include "rooms/spawner_randow_box.h"
#include "rooms/triggers/tigger_boss_show.h"

namespace game {
void RegisterRoomsComponents() {
  eng::Register<LabDefenceTime>();
  eng::Register<SpawnerRandowBox>();
  eng::Register<TiggerBossShow>();
}
}  // namespace game
