// The one contact-damage rule of the levels' hazards: who is hurt (the hero, by his tag in lower
// case or exactly), how (BasePlayer::BeAttack, nothing added), and when a hazard that keeps
// hurting hits again (one game-clock timer per hazard: a hit at entry, then one whenever strictly
// more than the rate has passed while he stays).
//
//   void OnTriggerEnter(eng::Collider& other) override {
//     if (BasePlayer* hero = HurtPlayerIn(other)) timer.Enter(world(), [&] { hero->BeAttack(attackNum); });
//   }
#pragma once

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "mechanisms/player_zone.h"
#include "player/base_player.h"

namespace game {

/// The hero's BasePlayer when `other` belongs to an object tagged "player" (compared as `match`
/// says); null for everything else, the pet dog, enemies and bosses included.
inline BasePlayer* HurtPlayerIn(eng::Collider& other, PlayerTag match = PlayerTag::AnyCase) {
  eng::GameObject& object = other.gameObject();
  return PlayerTagged(object, match) ? object.GetComponentInParent<BasePlayer>() : nullptr;
}

/// One hit of `attackNum` on the BasePlayer of `go`, if `go` exists and has one.
inline void AttackPalyer(eng::GameObject* go, float attackNum) {
  if (!go) return;
  if (auto* hero = go->GetComponentInParent<BasePlayer>()) hero->BeAttack(attackNum);
}

/// The attack value of a lethal hazard: the hero's health at the moment of the hit.
inline float LethalAttack(const BasePlayer& hero) { return hero.curHp; }

/// The repeat timer of a hazard that keeps hurting while the hero stays: game seconds, and 0 when
/// the hazard is made, so a stay-only hazard hits once the game clock has passed its rate.
struct ContactTimer {
  double startHurtTime = 0;  ///< Game time of the last hit.

  /// Entry: the timer starts now and the hero is hit.
  template <class Hit>
  void Enter(const eng::World& world, Hit hit) {
    startHurtTime = world.time().time;
    hit();
  }
  /// A step of staying: a hit when strictly more than `rate` seconds have passed since the last.
  template <class Hit>
  bool Stay(const eng::World& world, double rate, Hit hit) {
    const double now = world.time().time;
    if (now - startHurtTime <= rate) return false;
    startHurtTime = now;
    hit();
    return true;
  }
};

}  // namespace game
