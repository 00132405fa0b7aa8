// A repair paid in gold, as the fallen tree's road and the defences take it: the hero must have
// more gold than the price (exactly the price is refused); a floating tip tells what happened.
#pragma once

#include "engine/core/math.h"
#include "engine/core/resources.h"

namespace eng {
class World;
}

namespace game {

inline constexpr int kMendCostFontSize = 15, kMendRefuseFontSize = 10;
inline constexpr float kMendTipSeconds = 2, kMendTipRise = 40;

/// Paid: the gold taken, the gold views told, and a "-price" tip with the coin at `at`. Short:
/// only the "not enough" tip in the player's language. True when paid.
bool PayForMend(eng::World& world, const eng::TemplatePath& tip, eng::Vec3 at, int price);

}  // namespace game
