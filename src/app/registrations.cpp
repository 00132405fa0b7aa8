#include "app/registrations.h"

namespace app {

void RegisterComponents() {
  // Each folder adds its components here as they are written, e.g. eng::Register<Lamp>();
}

}  // namespace app
