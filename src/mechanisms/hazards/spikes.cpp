// Spikes, stick heads and the stick row's cycle.
#include "mechanisms/hazards/spikes.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace game {

// Turns contact with a collider into hits on the hero and runs the timed cycles of spikes and
// sticks. Entry and stay both resolve the collider to a hero and go through the hazard's own
// timer, which is handed the hit as a callback. A spike adds a routine that shows it and an
// end-of-clip call that hides it. A stick row deals no damage itself: its tweens and delayed calls
// each start the next step, testing a reference to the row first.
void StayingHazard::Describe(eng::Type<StayingHazard>& type) {
  type.Field("attackNum", &StayingHazard::attackNum).Field("hurtRateTime", &StayingHazard::hurtRateTime);
}

void StayingHazard::OnTriggerEnter(eng::Collider& other) {
  // The callback captures the local `hero` by reference, so it may be used only while this call
  // lasts.
  if (BasePlayer* hero = HurtPlayerIn(other)) timer_.Enter(world(), [&] { hero->BeAttack(attackNum); });
  // The hazard goes and the ball stays. The whole name must match, so "大石球(Clone)" leaves the
  // hazard standing.
  if (other.gameObject().name() == kStoneBall) world().Destroy(&gameObject());
}

void StayingHazard::OnTriggerStay(eng::Collider& other) {
  if (BasePlayer* hero = HurtPlayerIn(other)) timer_.Stay(world(), hurtRateTime, [&] { hero->BeAttack(attackNum); });
}

void GearSpike::Describe(eng::Type<GearSpike>& type) {
  type.Base<StayingHazard>()
      .Field("startDelayTime", &GearSpike::startDelayTime)
      .Field("delayTime", &GearSpike::delayTime)
      .Field("sp", &GearSpike::sp)
      .Field("anim", &GearSpike::anim)
      .Action("StartTrap", &GearSpike::StartTrap)
      .Action("AnimOverCall", &GearSpike::AnimOverCall);
}

void GearSpike::OnStart() {
  if (!sp) sp.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
  if (sp) sp->SetEnabled(false);
  // A tween: it waits out a game pause, unlike the show routine it starts.
  world().scheduler().DelayedCall(*this, startDelayTime, [self = eng::Ref<GearSpike>(this)] {
    if (self) self->StartTrap();
  });
}

void GearSpike::StartTrap() { StartRoutine(Show(), "Show"); }

eng::Routine GearSpike::Show() {
  for (;;) {
    if (anim) {
      // AnimOverCall switched the animator off at the end of the last clip, so it is switched on
      // again before the clip is played.
      anim->SetEnabled(true);
      anim->Play(kShowState);
    }
    if (sp) sp->SetEnabled(true);
    // Counted from show to show, not from the hiding: with a `delayTime` of 3 and a clip of 1
    // second, the spike stays hidden for 2.
    co_await eng::Seconds(delayTime);
  }
}

void GearSpike::AnimOverCall() {
  if (anim) anim->SetEnabled(false);
  if (sp) sp->SetEnabled(false);
}

void GearStickHead::Describe(eng::Type<GearStickHead>& type) { type.Base<StayingHazard>(); }

void GearStick::Describe(eng::Type<GearStick>& type) {
  type.Field("topSticks", &GearStick::topSticks)
      .Field("bottomSticks", &GearStick::bottomSticks)
      .Field("moveOutTime", &GearStick::moveOutTime)
      .Field("moveInTime", &GearStick::moveInTime)
      .Field("hurtDelayTime", &GearStick::hurtDelayTime)
      .Field("safeDelayTime", &GearStick::safeDelayTime)
      .Action("MoveOut", &GearStick::MoveOut)
      .Action("MoveIn", &GearStick::MoveIn)
      .Action("DelayHurt", &GearStick::DelayHurt)
      .Action("DelaySafe", &GearStick::DelaySafe);
}

void GearStick::OnStart() { MoveOut(); }

// Starts the tweens of both rows together, and `next` hangs on one of them alone. With three top
// sticks that is index 2, so that entry must be set for the cycle to go on.
void GearStick::MoveAll(float scaleY, float seconds, void (GearStick::*next)()) {
  eng::Scheduler& tweens = world().scheduler();
  eng::Ref<GearStick> self(this);
  for (size_t i = 0; i < topSticks.size(); ++i) {
    if (!topSticks[i]) continue;
    eng::Tween t = tweens.ScaleY(*topSticks[i], scaleY, seconds).SetEase(eng::Ease::InQuint);
    // Only the last top stick carries the cycle on.
    if (i + 1 == topSticks.size()) t.OnComplete([self, next] {
        if (self) ((*self).*next)();
      });
  }
  for (auto& stick : bottomSticks)
    if (stick) tweens.ScaleY(*stick, scaleY, seconds).SetEase(eng::Ease::InQuint);
}

// With moves of 1 second, 2 held out and 3 held in, a round takes 1 + 2 + 1 + 3 = 7 seconds.
void GearStick::MoveOut() { MoveAll(kOutScale, moveOutTime, &GearStick::DelayHurt); }
void GearStick::MoveIn() { MoveAll(kInScale, moveInTime, &GearStick::DelaySafe); }

void GearStick::DelayHurt() {
  world().scheduler().DelayedCall(*this, hurtDelayTime, [self = eng::Ref<GearStick>(this)] {
    if (self) self->MoveIn();
  });
}

void GearStick::DelaySafe() {
  world().scheduler().DelayedCall(*this, safeDelayTime, [self = eng::Ref<GearStick>(this)] {
    if (self) self->MoveOut();
  });
}

}  // namespace game
