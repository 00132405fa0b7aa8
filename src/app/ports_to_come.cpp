// Each port's scene is the one whose coming script or object will answer it; until then the
// asker skips it.
#include "app/ports_to_come.h"

namespace app {

std::span<const eng::PortToCome> PortsToCome() {
  static constexpr eng::PortToCome kToCome[] = {
      {"IArrowSlowDownEnemy", "defence_yard", "no arrow slows an enemy yet, and nothing asks"},
  };
  return kToCome;
}

}  // namespace app
