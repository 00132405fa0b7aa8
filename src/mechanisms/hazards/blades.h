// Blades and knives: a blade cuts the hero as he runs into it (not twice within `perHurtTime`),
// a knife only while it swings. Movers (blade_movers.h) carry the blades along their paths.
#pragma once

#include "engine/core/handle.h"
#include "mechanisms/hazards/contact_damage.h"
#include "mechanisms/hazards/show_hide_hazard.h"
#include "services/anim_flags.h"

namespace eng {
class Animator;
}  // namespace eng

namespace game {

class GearCut final : public eng::Component {
 public:
  static void Describe(eng::Type<GearCut>& type);
  void OnTriggerEnter(eng::Collider& other) override;

  int attackNum = 80;      ///< Health a cut takes.
  float perHurtTime = 1;   ///< Seconds after a cut in which a new entry does not cut.

 private:
  double startTime = 0;  ///< Game time of the last cut.
};

/// Swings (animator bool "is_move" on) for `showTime`, rests for `hideTime`, and again; an entry
/// during a swing hurts by `attackNum` (70), staying does not.
class GearKnife final : public ShowHideHazard {
 public:
  static void Describe(eng::Type<GearKnife>& type);

  void OnTriggerEnter(eng::Collider& other) override;

  float animSpeed = 1;  ///< Playback speed of its animator.

 protected:
  void Prepare() override;
  void SetShown(bool on) override;

 private:
  eng::Ref<eng::Animator> animator;
};

}  // namespace game
