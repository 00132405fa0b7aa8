// The robot kind's laser beam.
#include "mechanisms/hazards/rebot_bass_laser_light.h"

#include "engine/core/game_object.h"

namespace game {

void RebotBassLaserLight::Describe(eng::Type<RebotBassLaserLight>& type) {
  type.Field("attackNum", &RebotBassLaserLight::attackNum)
      .Action("Fire", &RebotBassLaserLight::Fire)
      .Action("FireOver", &RebotBassLaserLight::FireOver);
}

void RebotBassLaserLight::Fire() {
  isAttacked = false;
  gameObject().SetActive(true);
}

void RebotBassLaserLight::FireOver() { gameObject().SetActive(false); }

// The first contact step of a firing hurts, whether the hero was there first or walked in.
void RebotBassLaserLight::OnTriggerEnter(eng::Collider& other) { Hit(other); }
void RebotBassLaserLight::OnTriggerStay(eng::Collider& other) { Hit(other); }

void RebotBassLaserLight::Hit(eng::Collider& other) {
  if (isAttacked) return;
  BasePlayer* hero = HurtPlayerIn(other);
  if (!hero) return;
  isAttacked = true;
  hero->BeAttack(attackNum);
}

}  // namespace game
