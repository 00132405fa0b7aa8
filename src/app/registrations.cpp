#include "app/registrations.h"

#include "services/registrations.h"

namespace app {

void RegisterComponents() {
  // Each folder's list, in the order of the code.
  game::RegisterServiceComponents();
}

}  // namespace app
