// A shooter's muzzle flash, or any short-lived picture: it removes itself `lifeTime` game
// seconds after each showing (the clock restarts when a reused copy is shown again).
#pragma once

#include "engine/core/component.h"

namespace game {

class MuzzleFlash final : public eng::Component {
 public:
  static void Describe(eng::Type<MuzzleFlash>& type);

  float lifeTime = 0.08f;  ///< Game seconds on screen.

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  double shownAt_ = 0;
  bool gone_ = false;
};

}  // namespace game
