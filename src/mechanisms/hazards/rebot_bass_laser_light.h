// The robot kind's laser beam: shown by `Fire`, it hurts the hero once per firing by
// `attackNum`, and its animation's end (`FireOver`) hides it. The red-green lamp fires one too.
#pragma once

#include "mechanisms/hazards/contact_damage.h"

namespace game {

class RebotBassLaserLight : public eng::Component {
 public:
  static void Describe(eng::Type<RebotBassLaserLight>& type);

  void Fire();
  void FireOver();
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;

  float attackNum = 40;

 private:
  void Hit(eng::Collider& other);
  bool isAttacked = false;  ///< This firing has already hit.
};

}  // namespace game
