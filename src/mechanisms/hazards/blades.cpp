// Blades and knives.
#include "mechanisms/hazards/blades.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

namespace game {

void GearCut::Describe(eng::Type<GearCut>& type) {
  type.Field("attackNum", &GearCut::attackNum).Field("perHurtTime", &GearCut::perHurtTime);
}

void GearCut::OnTriggerEnter(eng::Collider& other) {
  BasePlayer* hero = HurtPlayerIn(other);
  if (!hero) return;
  const double now = world().time().time;
  // With perHurtTime 1 and a cut at 10 s, an entry at exactly 11 s is still ignored and a later
  // one cuts. An ignored entry leaves the timer alone, so repeated entries cannot postpone the
  // next cut.
  if (now - startTime <= perHurtTime) return;
  startTime = now;
  hero->BeAttack(static_cast<float>(attackNum));
}

void GearKnife::Describe(eng::Type<GearKnife>& type) {
  type.Base<ShowHideHazard>().Field("animSpeed", &GearKnife::animSpeed);
}

void GearKnife::Prepare() {
  animator.Reset(gameObject().GetComponent<eng::Animator>());
  if (animator) animator->speed = animSpeed;
}

void GearKnife::SetShown(bool on) {
  if (animator) animator->SetBool(kIsMove, on);
}

void GearKnife::OnTriggerEnter(eng::Collider& other) {
  // Resting only changes the animator flag and leaves the object active, so entries can still
  // arrive and must be dropped here.
  if (!isShow) return;
  if (BasePlayer* hero = HurtPlayerIn(other)) hero->BeAttack(attackNum);
}

}  // namespace game
