// The poisoned pool, ice, stomp smoke and the floors under the poison drops.
#include "mechanisms/hazards/poison_ice.h"

#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "mechanisms/hazards/contact_damage.h"

namespace game {

// Turns contact and particle events into damage, walking speed, a splash or a new parent. The
// pool, the ice and the smoke go through `HurtPlayerIn` and ignore a contact that yields no hero.
// The pool keeps a clock for its stay hits, the smoke a flag for its single hit, while the ice
// writes straight to the hero. The two floors work on particle hits instead and pick their emitter
// by name.
void GearPoisonWater::Describe(eng::Type<GearPoisonWater>& type) {
  type.Field("attackNum", &GearPoisonWater::attackNum)
      .Field("hurtRateTime", &GearPoisonWater::hurtRateTime)
      .Field("inTrigger", &GearPoisonWater::inTrigger);
}

void GearPoisonWater::AttackPalyer(eng::GameObject* go) { game::AttackPalyer(go, attackNum); }

// Leaves the stay clock untouched, so a stay hit can follow at once: with a rate of 2 s and the
// last stay hit longer ago than that, walking in costs 20 and the first stay step another 20.
void GearPoisonWater::OnTriggerEnter(eng::Collider& other) {
  if (!HurtPlayerIn(other)) return;
  inTrigger = true;
  AttackPalyer(&other.gameObject());
}

void GearPoisonWater::OnTriggerStay(eng::Collider& other) {
  if (!HurtPlayerIn(other)) return;
  const double now = world().time().time;
  // With the default rate of 0 this lets a hit through whenever game time has moved on since the
  // last one, and blocks a second hit at the same time value.
  if (now - startHurtTime <= hurtRateTime) return;
  startHurtTime = now;
  AttackPalyer(&other.gameObject());
}

void GearPoisonWater::OnTriggerExit(eng::Collider& other) {
  if (!HurtPlayerIn(other)) return;
  inTrigger = false;
  AttackPalyer(&other.gameObject());
}

void GearFroenFloor::Describe(eng::Type<GearFroenFloor>& type) { type.Field("isBeSlow", &GearFroenFloor::isBeSlow); }

void GearFroenFloor::OnTriggerStay(eng::Collider& other) {
  if (!isBeSlow) return;
  // Assigns the factor instead of multiplying by it, so repeated stay steps hold the speed at 1.5
  // and do not compound it.
  if (BasePlayer* hero = HurtPlayerIn(other)) hero->slowVelocity = kIceFactor;
}

void GearFroenFloor::OnTriggerExit(eng::Collider& other) {
  if (!isBeSlow) return;
  if (BasePlayer* hero = HurtPlayerIn(other)) hero->slowVelocity = 1;
}

void StampSmoke::Describe(eng::Type<StampSmoke>& type) {
  type.Field("attackNum", &StampSmoke::attackNum)
      .Field("coll2d", &StampSmoke::coll2d)
      .Action("AnimCallOver", &StampSmoke::AnimCallOver);
}

// Each spawn from the pool is a fresh wave.
void StampSmoke::OnEnable() {
  coll2d.Reset(gameObject().GetComponent<eng::Collider>());
  // The hit of an earlier wave may have left the collider off; a reused smoke would touch nothing
  // without this.
  if (coll2d) coll2d->SetEnabled(true);
  hadAttack = false;
}

void StampSmoke::OnTriggerStay(eng::Collider& other) {
  if (hadAttack) return;
  BasePlayer* hero = HurtPlayerIn(other, PlayerTag::Exact);
  if (!hero) return;
  // The flag blocks further hits at once, even for contacts still delivered after the collider is
  // switched off below.
  hadAttack = true;
  hero->BeAttack(attackNum);
  if (coll2d) coll2d->SetEnabled(false);
}

void StampSmoke::AnimCallOver() { world().Service<eng::Pool>().Despawn(&gameObject()); }

void HitFloorWater::Describe(eng::Type<HitFloorWater>& type) { type.Field("ps", &HitFloorWater::ps); }

void HitFloorWater::OnParticleCollision(eng::GameObject& emitter) {
  if (eng::ToLower(emitter.name()) == kDropsName && ps) ps->Play();
}

void Ground::Describe(eng::Type<Ground>& type) { (void)type; }

void Ground::OnParticleCollision(eng::GameObject& emitter) {
  if (eng::ToLower(emitter.name()) != kCeilingPoisonName) return;
  emitter.transform().SetParent(&transform(), true);
  eng::log::Info("地板毒液");
}

}  // namespace game
