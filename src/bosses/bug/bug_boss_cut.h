// The crypt's smaller copy of the giant bug: the same fight without a health bar, reward or
// slowed death; it shakes the camera itself and vanishes the frame it dies.
#pragma once

#include "bosses/bug/bug_boss_fight.h"

namespace game {

class BugBossCut final : public BugBossFight {
 public:
  static void Describe(eng::Type<BugBossCut>& type) { type.Base<BugBossFight>(); }

  void PlayeDieEffect() override;

 protected:
  void TakeEffect(const eng::TemplatePath& effect, eng::Vec2 at, eng::Vec3 scale) override;
  eng::Routine RollShake() override;
  void BeginDeath() override { CallDie(); }
};

}  // namespace game
