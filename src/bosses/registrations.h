// The components of the bosses folder, registered under their content names.
#pragma once

namespace game {

/// Called once by the app before content loads.
void RegisterBossesComponents();

}  // namespace game
