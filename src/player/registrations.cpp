// Registers the hero's components for content.
#include "player/registrations.h"

#include "player/base_player.h"
#include "player/player_anim_controller.h"
#include "player/player_controller.h"
#include "player/player_effects.h"

namespace game {

void RegisterPlayerComponents() {
  eng::Register<BasePlayer>();
  eng::Register<PlayerController>();
  eng::Register<PlayerAnimController>();
  eng::Register<PlayerJumpEffect>();
  eng::Register<HurtEffectAnim>();
}

}  // namespace game
