#include "levels/level40_spawner.h"

#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "mechanisms/exits/level_steps.h"

namespace game {

void Level40Spawner::OnStart() {
  PlainLevel::OnStart();
  world().scheduler().DelayedCall(*this, kEmbraceSeconds, [this] { LoadSceneCovered(world(), kNextScene, true); });
}

}  // namespace game
