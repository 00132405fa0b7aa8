// Starting the game in a world: shared by the game's main and the playtest tool.
#pragma once

#include "app/settings.h"
#include "engine/core/world.h"

#include <memory>

namespace app {

/// Registers components, applies process settings and makes a world in the start scene.
/// Null (with the problem logged) when content is broken.
std::unique_ptr<eng::World> Boot(const Settings& settings);

}  // namespace app
