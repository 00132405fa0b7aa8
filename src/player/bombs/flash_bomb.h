// The flash bomb: it stuns every enemy within its radius for `flahsTime` seconds and puts a
// stun mark over it; bosses, and enemies still showing a mark, are left alone.
#pragma once

#include "engine/core/resources.h"
#include "player/bombs/base_bobm.h"

namespace game {

class FlashBomb final : public BaseBobm {
 public:
  static void Describe(eng::Type<FlashBomb>& type) {
    type.Base<BaseBobm>()
        .Field("flahsTime", &FlashBomb::flahsTime)
        .Field("dizzyEffectPreafab", &FlashBomb::dizzyEffectPreafab);
  }

  static constexpr const char* kMarkPool = "dizzyEffect";
  static constexpr const char* kEffect = "FlashBombEffect";
  static constexpr float kMarkHeight = 0.25f;  ///< Of the collider's height, above the enemy's origin.

  void Bobmed() override;

  float flahsTime = 3;  ///< Seconds of stun.

 protected:
  void OnUpdate() override { UpdateFuse(); }

 private:
  eng::TemplatePath dizzyEffectPreafab;  ///< Used when the pool gives no mark.
};

}  // namespace game
