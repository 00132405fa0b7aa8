// The components of the enemies folder, registered under their content names.
#pragma once

namespace game {

/// Called once by the app before content loads (after the services' list).
void RegisterEnemiesComponents();

}  // namespace game
