// The components of the player folder, registered under their content names.
#pragma once

namespace game {

/// Called once by the app before content loads.
void RegisterPlayerComponents();

}  // namespace game
