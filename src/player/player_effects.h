// The hero's two small self-ending effects: the landing dust and the red hurt overlay.
#pragma once

#include "engine/core/component.h"

namespace game {

/// The landing dust, spawned from the pool at the hero's feet; its clip ends with PlayOver.
class PlayerJumpEffect final : public eng::Component {
 public:
  static void Describe(eng::Type<PlayerJumpEffect>& type);
  /// Back to the pool.
  void PlayOver();
};

/// The hurt overlay on the hero; shown on each hit, its clip ends with PlayerOver.
class HurtEffectAnim final : public eng::Component {
 public:
  static void Describe(eng::Type<HurtEffectAnim>& type);
  static constexpr float kPlaybackSpeed = 6;  ///< Times the clip's own speed: a quick flash.
  /// Hides the overlay again.
  void PlayerOver();

 protected:
  void OnStart() override;
};

}  // namespace game
