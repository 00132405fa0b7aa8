// Registers every component of the level scripts that content may name.
#pragma once

namespace game {
void RegisterLevelsComponents();
}
