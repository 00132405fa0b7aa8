// The components of the world folder, registered under their content names.
#pragma once

namespace game {

/// Called once by the app before content loads.
void RegisterWorldComponents();

}  // namespace game
