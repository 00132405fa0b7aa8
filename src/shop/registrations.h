// The components of the shop folder, registered under their content names.
#pragma once

namespace game {

/// Called once by the app before content loads.
void RegisterShopComponents();

}  // namespace game
