#include "rooms/registrations.h"

#include "engine/core/world.h"
#include "rooms/spawner_randow_box.h"
#include "rooms/triggers/tigger_boss_show.h"
#include "rooms/triggers/trgger_start_boss.h"

namespace game {
void RegisterRoomsComponents() {
  eng::Register<SpawnerRandowBox>();
  eng::Register<TiggerBossShow>();
  eng::Register<TrggerStartBoss>();
}
}  // namespace game
