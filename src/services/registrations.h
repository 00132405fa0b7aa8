// The components of the services folder, registered under their content names.
#pragma once

namespace game {

/// Called once by the app before content loads.
void RegisterServiceComponents();

}  // namespace game
