// The components of the mechanisms folder, registered under their content names.
#pragma once

namespace game {

/// Called once by the app before content loads.
void RegisterMechanismsComponents();

}  // namespace game
