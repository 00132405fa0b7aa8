// Seconds on a countdown as the HUD shows them.
#pragma once

#include <string>

namespace game {

/// "mm:ss" of whole seconds, the fraction dropped (9.5 shows "00:09"); below 0 shows "00:00".
std::string MinutesSeconds(float seconds);

}  // namespace game
