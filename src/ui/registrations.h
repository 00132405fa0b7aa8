// The components of the game's HUD folder, registered under their content names.
#pragma once

namespace game {

/// Called once by the app before content loads.
void RegisterUiGameComponents();

}  // namespace game
