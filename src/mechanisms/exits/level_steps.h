// The exits' own steps: the enemies cleared at an exit. Mission state and bag grants are the
// mission service's (services/mission_service.h); scene changes and the save route are in
// services/destination.h. None of them writes the save file.
#pragma once

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "services/records/config_records.h"
#include "services/records/memery_records.h"

#include <string>

namespace game {

/// Destroys the object of every active enemy; returns how many.
int DestroyAllEnemies(eng::World& world);

}  // namespace game
