// The components of the story folder, registered under their content names.
#pragma once

namespace game {

/// Called once by the app before content loads.
void RegisterStoryComponents();

}  // namespace game
