// The fire bomb: it bursts on touching ground, or 2 s after its first frame, into the lasting
// fire of "BurnBombEffect"; the bomb itself hurts nobody.
#pragma once

#include "engine/core/world.h"
#include "player/bombs/base_bobm.h"

namespace game {

class BurnBobm final : public BaseBobm {
 public:
  static void Describe(eng::Type<BurnBobm>& type) {
    type.Base<BaseBobm>().Field("burningTime", &BurnBobm::burningTime);
  }

  static constexpr double kBurstAfter = 2;  ///< Seconds from its first frame, game pause or not.
  static constexpr const char* kEffect = "BurnBombEffect";

  void Bobmed() override;

 protected:
  void OnStart() override { startTime = world().time().time; }
  void OnUpdate() override;
  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  float burningTime = 5;  ///< Not read: the fire patches have their own time.
};

}  // namespace game
