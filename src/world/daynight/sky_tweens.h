// The colour and alpha tweens of the sky: every one runs in game time with a linear ease, tied to
// the object it changes, and keeps the sprite's other colour channels.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

#include <vector>

namespace game {

/// The sprite's colour to `to` over `seconds`.
inline eng::Tween TintSprite(eng::SpriteRenderer& sprite, eng::Color to, double seconds) {
  eng::Ref<eng::SpriteRenderer> ref(&sprite);
  return sprite.world()
      .scheduler()
      .To<eng::Color>(
          &sprite.gameObject(), [ref] { return ref ? ref->color : eng::Color{}; },
          [ref](const eng::Color& c) { if (ref) ref->color = c; }, to, seconds)
      .SetEase(eng::Ease::Linear);
}

/// The colour of the sprite on `object` (and of those below it) to `to`; an object without a
/// sprite gives no tween.
inline std::vector<eng::Tween> TintObject(eng::GameObject& object, eng::Color to, double seconds) {
  std::vector<eng::Tween> tweens;
  for (eng::SpriteRenderer* sprite : object.GetComponentsInChildren<eng::SpriteRenderer>())
    tweens.push_back(TintSprite(*sprite, to, seconds));
  return tweens;
}

/// The alpha of every active sprite on `object` and below it to `alpha`.
inline std::vector<eng::Tween> FadeObject(eng::GameObject& object, float alpha, double seconds) {
  std::vector<eng::Tween> tweens;
  for (eng::SpriteRenderer* sprite : object.GetComponentsInChildren<eng::SpriteRenderer>()) {
    eng::Ref<eng::SpriteRenderer> ref(sprite);
    tweens.push_back(sprite->world()
                         .scheduler()
                         .To<float>(
                             &sprite->gameObject(), [ref] { return ref ? ref->color.a : 0.f; },
                             [ref](const float& a) { if (ref) ref->color.a = a; }, alpha, seconds)
                         .SetEase(eng::Ease::Linear));
  }
  return tweens;
}

}  // namespace game
