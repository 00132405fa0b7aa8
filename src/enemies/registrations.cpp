// Every component content may place from the enemies folder.
#include "enemies/registrations.h"

#include "enemies/coins/coin_drop.h"
#include "enemies/coins/coin_fly.h"
#include "enemies/coins/coin_sound.h"
#include "enemies/effects/pooled_effect.h"
#include "enemies/shared/roster.h"
#include "enemies/spawners/enemy_runner.h"
#include "enemies/spawners/gear_level6_enemy.h"
#include "enemies/spawners/pos_spawner.h"
#include "enemies/spawners/screen_spawner.h"
#include "enemies/walkers/walkers.h"

namespace game {

// Registers the enemy component types with the engine so that content can place them. Single types
// have a line of their own, while the walkers and the roster are brought in by two grouped calls.
// A new component needs a line here or in such a group.
void RegisterEnemiesComponents() {
  eng::Register<BaseEnemy>();
  eng::Register<PooledEffect>();
  RegisterWalkers();
  RegisterEnemyRoster();
  eng::Register<PosSpawner>();
  eng::Register<StagePosSpawner>();
  eng::Register<ScreenSpawner>();
  eng::Register<GearLevel6Enemy>();
  eng::Register<EnemyRunner>();
  eng::Register<CoinDrop>();
  eng::Register<CoinFly>();
  eng::Register<CoinSound>();
}

}  // namespace game
