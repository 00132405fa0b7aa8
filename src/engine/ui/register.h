// Registers the UI's components under their content names (the app's list of registrations calls it).
#pragma once

namespace eng::ui {

void RegisterUiComponents();

}  // namespace eng::ui
