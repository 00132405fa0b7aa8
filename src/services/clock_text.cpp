/*
 * Formats a countdown; minutes never roll over into hours, so 6000 seconds gives "100:00".
 */
#include "services/clock_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

std::string MinutesSeconds(float seconds) {
  const int whole = static_cast<int>(std::floor(std::max(seconds, 0.0f)));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace game
