// The landing dust and the hurt overlay.
#include "player/player_effects.h"

#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/core/world.h"

namespace game {

void PlayerJumpEffect::Describe(eng::Type<PlayerJumpEffect>& type) {
  // The clip's animation events reach the method by this string, so a rename here has to be
  // matched in the content.
  type.Action("PlayOver", &PlayerJumpEffect::PlayOver);
}

void PlayerJumpEffect::PlayOver() { world().Service<eng::Pool>().Despawn(&gameObject()); }

void HurtEffectAnim::Describe(eng::Type<HurtEffectAnim>& type) {
  type.Action("PlayerOver", &HurtEffectAnim::PlayerOver);
}

void HurtEffectAnim::OnStart() {
  if (auto* anim = gameObject().GetComponent<eng::Animator>()) anim->speed = kPlaybackSpeed;
}

// Hides the overlay without destroying it, so the same object can be shown again on the next hit.
void HurtEffectAnim::PlayerOver() { gameObject().SetActive(false); }

}  // namespace game
