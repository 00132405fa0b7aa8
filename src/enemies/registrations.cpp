// Every component content may place from the enemies folder.
#include "enemies/registrations.h"

#include "enemies/effects/pooled_effect.h"
#include "enemies/walkers/walkers.h"

namespace game {

void RegisterEnemiesComponents() {
  eng::Register<BaseEnemy>();
  eng::Register<PooledEffect>();
  RegisterWalkers();
}

}  // namespace game
