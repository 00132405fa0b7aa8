// The ports that code already asks for and whose implementer comes with a level still to be
// built: the one list that `playtest check` excuses.
#pragma once

#include "engine/content/port_check.h"

#include <span>

namespace app {

std::span<const eng::PortToCome> PortsToCome();

}  // namespace app
