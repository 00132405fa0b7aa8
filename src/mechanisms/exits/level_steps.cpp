// The save-data steps shared by exits, level scripts and story pickups.
#include "mechanisms/exits/level_steps.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "enemies/base_enemy.h"
#include "services/memery_manager.h"
#include "services/sence_manager.h"

namespace game {
int DestroyAllEnemies(eng::World& world) {
  int destroyed = 0;
  for (BaseEnemy* enemy : world.FindObjectsOfType<BaseEnemy>()) {
    world.Destroy(&enemy->gameObject());
    ++destroyed;
  }
  return destroyed;
}

}  // namespace game
