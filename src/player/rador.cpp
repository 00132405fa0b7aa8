// The parent's controller.
#include "player/rador.h"

#include "engine/core/game_object.h"
#include "player/player_controller.h"

namespace game {

// Looks just one level up; without a PlayerController on the direct parent, controller() returns
// null.
void Rador::OnStart() {
  eng::GameObject* parent = gameObject().parent();
  container = parent ? parent->GetComponent<PlayerController>() : nullptr;
}

}  // namespace game
