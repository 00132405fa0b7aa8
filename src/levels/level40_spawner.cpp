#include "levels/level40_spawner.h"

#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "mechanisms/exits/level_steps.h"
#include "services/destination.h"

namespace game {

void Level40Spawner::OnStart() {
  PlainLevel::OnStart();
  world().scheduler().DelayedCall(*this, kEmbraceSeconds, [this] { GoTo(world(), {kNextScene, ""}); });
}

}  // namespace game
