// The list of every component content may name, registered before any scene loads.
#pragma once

namespace app {

void RegisterComponents();

}  // namespace app
