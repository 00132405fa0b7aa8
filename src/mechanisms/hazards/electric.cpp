// The live wire, the switching plate and its area, the stun zone and the spark runs.
#include "mechanisms/hazards/electric.h"

#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "player/effects/dizzy_effect.h"
#include "player/i_enemy.h"

namespace game {
namespace {

/// The hero is shocked and slowed: the contact rule's hit, then his own slow effect.
void Shock(eng::GameObject* go, float attackNum, float slowSeconds) {
  // An object with no BasePlayer on itself or its parents is neither hurt nor slowed.
  if (!go) return;
  auto* hero = go->GetComponentInParent<BasePlayer>();
  if (!hero) return;
  hero->BeAttack(attackNum);
  hero->BeSlowVelocity(slowSeconds);
}

// A missing point counts as the local origin, so a spark with an unset end runs to (0, 0, 0) in
// its parent's space and does not fail.
eng::Vec3 LocalOf(const eng::Ref<eng::GameObject>& point) {
  return point ? point->transform().localPosition() : eng::Vec3{};
}

void ShowSpark(const eng::Ref<eng::ParticleSystem>& ps, bool on) {
  if (!ps) return;
  // The object is switched on before Play, so that the effect starts on an active object.
  ps->gameObject().SetActive(on);
  if (on) ps->Play();
}

}  // namespace

// --- live wire ----------------------------------------------------------------------------------

void ElectircLine::Describe(eng::Type<ElectircLine>& type) {
  type.Field("electricRate", &ElectircLine::electricRate)
      .Field("attackNum", &ElectircLine::attackNum)
      .Action("AnimCallPlayOver", &ElectircLine::AnimCallPlayOver);
}

void ElectircLine::OnStart() {
  sp_.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
  animator_.Reset(gameObject().GetComponent<eng::Animator>());
  coll_.Reset(gameObject().GetComponent<eng::Collider>());
  // The wire is hidden by emptying its picture, so the original must be kept here before the next
  // line can blank it.
  if (sp_) look_ = sp_->picture;
  if (sp_ && coll_ && !coll_->enabled()) sp_->picture = {};  // dark until its first pulse
  startTime_ = world().time().time;
  // Starting the hurt timer now and not at 0 gives a hero who already stands in the wire a full
  // kHurtRate before the first hit.
  hurt_.startHurtTime = startTime_;
}

void ElectircLine::OnUpdate() {
  const double now = world().time().time;
  // The rate runs from the start of one pulse to the start of the next. With electricRate 3 and a
  // pulse that is over after 1 s, the wire is dark for about 2 s.
  if (now - startTime_ <= electricRate) return;
  startTime_ = now;
  if (sp_ && sp_->picture.empty()) sp_->picture = look_;  // the pulse draws the wire again
  if (animator_) {
    animator_->SetEnabled(true);
    animator_->Play("pulse", 0);
  }
  if (coll_) coll_->SetEnabled(true);
}

// Ends a pulse by undoing what OnUpdate switched on: picture, animator and collider. No method of
// this class calls it; it is reached by name through the action in Describe, so that string has to
// stay in step. Until it is called, the wire stays live.
void ElectircLine::AnimCallPlayOver() {
  if (sp_) sp_->picture = {};
  if (animator_) animator_->SetEnabled(false);
  if (coll_) coll_->SetEnabled(false);
}

void ElectircLine::AttackPalyer(eng::GameObject* go) { Shock(go, attackNum, kSlowSeconds); }

void ElectircLine::OnTriggerStay(eng::Collider& other) {
  if (!HurtPlayerIn(other)) return;
  // The timer counts from the last hit, not from the entry. A hero who comes in long after it is
  // hit on the first step, while one who leaves and returns quickly waits out the rest of
  // kHurtRate.
  hurt_.Stay(world(), kHurtRate, [&] { AttackPalyer(&other.gameObject()); });
}

// --- switching plate ----------------------------------------------------------------------------

void ElectricFloor::Describe(eng::Type<ElectricFloor>& type) {
  type.Field("electricTime", &ElectricFloor::electricTime)
      .Field("noElectricTime", &ElectricFloor::noElectricTime)
      .Field("isElectric", &ElectricFloor::isElectric)
      .Action("StartAnim", &ElectricFloor::StartAnim)
      .Action("ChangeStatus", &ElectricFloor::ChangeStatus);
}

void ElectricFloor::OnStart() {
  animator_.Reset(gameObject().GetComponent<eng::Animator>());
  // Shows the starting state during the delay, before the plate begins to switch.
  if (animator_) animator_->SetBool("is_electric", isElectric);
  // A random whole number of seconds, which keeps plates that load together from all switching in
  // step.
  const int delay = world().random().Range(0, kMaxStartDelay + 1);
  eng::Ref<ElectricFloor> self(this);
  world().scheduler().DelayedCall(*this, delay, [self] {
    if (self) self->StartAnim();
  });
}

void ElectricFloor::StartAnim() {
  // OnUpdate does nothing until this is set, so the plate holds its first state through the delay.
  running_ = true;
  ChangeElectric();
}

void ElectricFloor::ChangeElectric() {
  // The routine's wait: read now, before a change under way has landed.
  waitUntil_ = world().time().time + (isElectric ? electricTime : noElectricTime);
}

// Each pass starts a fade and at once the next wait, whose length comes from the state held before
// the fade lands. With electricTime 3, noElectricTime 2, a short fade and a live plate started at
// 0 s, the waits end at about 3, 6, 8 and 11 s.
void ElectricFloor::OnUpdate() {
  if (!running_ || world().time().time < waitUntil_) return;
  Fade(kFadeAlpha, true);
  ChangeElectric();  // the next routine starts at once
}

// Fades from the alpha the sprite has now. With `thenChange` the state flips when the fade ends;
// without a sprite it flips immediately, so a plate with no picture still switches.
void ElectricFloor::Fade(float alpha, bool thenChange) {
  auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>();
  if (!sprite) {
    if (thenChange) ChangeStatus();
    return;
  }
  eng::Ref<eng::SpriteRenderer> sp(sprite);
  eng::Ref<ElectricFloor> self(this);
  // Passing the game object as the tween's target is what lets KillTarget in OnDestroy find it.
  eng::Tween t = world().scheduler().Value(sprite->color.a, alpha, kFadeSeconds, [sp](float a) {
    if (sp) sp->color.a = a;
  }, &gameObject());
  if (thenChange) t.OnComplete([self] {
    if (self) self->ChangeStatus();
  });
}

// Runs at the end of the fade, so the damage area, which reads `isElectric`, follows the plate at
// that moment and not when the fade begins.
void ElectricFloor::ChangeStatus() {
  isElectric = !isElectric;
  // The `false` ends the sequence. With `true` the fade back would flip the state again, and
  // without a sprite the two methods would call each other endlessly.
  Fade(1, false);
  if (animator_) animator_->SetBool("is_electric", isElectric);
}

void ElectricFloor::OnDestroy() { world().scheduler().KillTarget(&gameObject()); }

void ElectricAreaTigger::Describe(eng::Type<ElectricAreaTigger>& type) {
  type.Field("ef", &ElectricAreaTigger::ef)
      .Field("attackRate", &ElectricAreaTigger::attackRate)
      .Field("attackNum", &ElectricAreaTigger::attackNum);
}

// The rate also serves as the length of the slowing: with attackRate 2 a hit slows for 2 s, and
// the next can come just after that.
void ElectricAreaTigger::AttackPalyer(eng::GameObject* go) { Shock(go, attackNum, attackRate); }

void ElectricAreaTigger::OnTriggerStay(eng::Collider& other) {
  // A dead plate neither hurts nor moves the timer on.
  if (!ef || !ef->isElectric || !HurtPlayerIn(other)) return;
  hurt_.Stay(world(), attackRate, [&] { AttackPalyer(&other.gameObject()); });
}

// --- stun zone ----------------------------------------------------------------------------------

void ElectircEnemy::Describe(eng::Type<ElectircEnemy>& type) {
  type.Field("flahsTime", &ElectircEnemy::flahsTime).Field("dizzyEffectPreafab", &ElectircEnemy::dizzyEffectPreafab);
}

void ElectircEnemy::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  eng::log::Info("被电对象{}", o.name());
  // An enemy that already carries a mark is skipped, so coming in again neither stacks marks nor
  // renews the stun.
  if (o.tag() != "enemy" || o.GetComponentInChildren<DizzyEffect>()) return;
  if (!dizzyEffectPreafab.empty()) {
    if (eng::GameObject* mark = world().Service<eng::Templates>().Instantiate(dizzyEffectPreafab.path)) {
      // The mark gets the same time as the stun below, so the two are meant to end together.
      if (auto* dizzy = mark->GetComponent<DizzyEffect>()) dizzy->Init(flahsTime);
      const auto [lo, hi] = other.bounds();
      const eng::Vec3 at = o.transform().position();
      // Lifts the mark by half the collider's height: for an enemy at y 2 with bounds from 1 to 4,
      // it sits at 2 + 1.5 = 3.5.
      mark->transform().SetPosition(eng::Vec3(at.x, at.y + (hi.y - lo.y) / 2, 0));
      // As a child the mark moves with the enemy, and the search at the top finds its DizzyEffect
      // on the next entry.
      mark->transform().SetParent(&o.transform(), true);
    }
  }
  if (auto* enemy = o.GetComponent<IEnemy>()) enemy->BeFlashBomb(flahsTime);
  eng::log::Info("被电对象{}", o.name());
}

// --- spark runs ---------------------------------------------------------------------------------

void ElectircFloor::Describe(eng::Type<ElectircFloor>& type) {
  type.Field("ps", &ElectircFloor::ps)
      .Field("posA", &ElectircFloor::posA)
      .Field("posB", &ElectircFloor::posB)
      .Field("posC", &ElectircFloor::posC)
      .Field("electricRate", &ElectircFloor::electricRate)
      .Action("MovePs", &ElectircFloor::MovePs);
}

void ElectircFloor::OnStart() {
  ShowSpark(ps, false);
  if (ps) ps->transform().SetLocalPosition(LocalOf(posA));
  MovePs();
}

void ElectircFloor::MovePs() {
  if (!ps) return;
  ShowSpark(ps, true);
  eng::GameObject& spark = ps->gameObject();
  eng::Ref<ElectircFloor> self(this);
  // The second leg is started from the end of the first, so the spark passes through B before it
  // turns to C. Each callback checks both the floor and the spark, since either may be gone by
  // then.
  world().scheduler().LocalMove(spark, LocalOf(posB), kFirstLeg).OnComplete([self] {
    if (!self || !self->ps) return;
    self->world().scheduler().LocalMove(self->ps->gameObject(), LocalOf(self->posC), kSecondLeg).OnComplete([self] {
      if (!self || !self->ps) return;
      // Hidden before it is put back at A, so the jump is not seen.
      ShowSpark(self->ps, false);
      self->ps->transform().SetLocalPosition(LocalOf(self->posA));
    });
  });
  // The wait counts from the start of this run, not its end. electricRate therefore has to exceed
  // kFirstLeg plus kSecondLeg for a run to finish before the next one begins.
  nextRun_ = world().time().time + world().random().Range(electricRate, electricRate + kExtraWait);
}

void ElectircFloor::OnUpdate() {
  if (ps && world().time().time >= nextRun_) MovePs();
}

void TrapElectircFoor::Describe(eng::Type<TrapElectircFoor>& type) {
  type.Field("ps", &TrapElectircFoor::ps)
      .Field("ePsObj", &TrapElectircFoor::ePsObj)
      .Field("posA", &TrapElectircFoor::posA)
      .Field("posB", &TrapElectircFoor::posB)
      .Field("moveTime", &TrapElectircFoor::moveTime)
      .Action("StartTrap", &TrapElectircFoor::StartTrap);
}

void TrapElectircFoor::OnStart() { ShowSpark(ps, false); }

void TrapElectircFoor::StartTrap() {
  // Every call adds a run of its own, and nothing here removes one. Calls at 10 s and 13 s give
  // sparks at about 10, 18 and 26 s and at 13, 21 and 29 s.
  nextRuns_.push_back(world().time().time);  // one more endless routine, running now
  // Updating right away starts the new run within this call and not on the next frame.
  OnUpdate();
}

void TrapElectircFoor::StartElectirc() {
  if (!ps) return;
  ShowSpark(ps, true);
  // The second object is active just while the spark travels; the callback below switches it off
  // again.
  if (ePsObj) ePsObj->SetActive(true);
  eng::Ref<TrapElectircFoor> self(this);
  world().scheduler().LocalMove(ps->gameObject(), LocalOf(posB), moveTime).OnComplete([self] {
    if (!self) return;
    if (self->ePsObj) self->ePsObj->SetActive(false);
    ShowSpark(self->ps, false);
    if (self->ps) self->ps->transform().SetLocalPosition(LocalOf(self->posA));
  });
}

void TrapElectircFoor::OnUpdate() {
  const double now = world().time().time;
  for (double& next : nextRuns_) {
    if (now < next) continue;
    // This must not add to `nextRuns_`: growing the vector inside the loop could invalidate `next`
    // and the iteration.
    StartElectirc();
    next = now + kRepeatSeconds;  // the run goes on while the routine waits its 8 s
  }
}

}  // namespace game
