// The explosive bomb (the hand bomb "手榴弹" and the big bomb "西瓜手雷"): it hurts every enemy and
// boss within its radius and leaves "BombEffect" (id 117) or "BombEffect_2" (id 119).
#pragma once

#include "player/bombs/base_bobm.h"

namespace game {

class HandBomb final : public BaseBobm {
 public:
  static void Describe(eng::Type<HandBomb>& type) { type.Base<BaseBobm>(); }

  static constexpr int kSmallEffectId = 117, kBigEffectId = 119;
  static constexpr const char* kSmallEffect = "BombEffect";
  static constexpr const char* kBigEffect = "BombEffect_2";

  void Bobmed() override;

 protected:
  void OnUpdate() override { UpdateFuse(); }
};

}  // namespace game
