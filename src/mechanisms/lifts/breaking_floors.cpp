// The crumbling floors, the long floors, the level's sequence and its starters.
#include "mechanisms/lifts/breaking_floors.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "mechanisms/hazards/laser_group.h"
#include "mechanisms/player_zone.h"
#include "player/base_player.h"
#include "services/event_service.h"
#include "services/events.h"

namespace game {
namespace {

// Breaks floors in stages, from a hero's step to the removal of each piece. A trigger latches a
// flag, shakes the camera and schedules the break; `FloorDestory` then plays the clip whose events
// hide the walkable part and destroy the piece. A long floor runs a routine over its pieces, and
// the level's sequence runs another over the long floors, calling `StartBroken` on each. The
// latches are set before any delay, so repeated contacts do not schedule a second break.
void Shake() { EventService::Instance().GetEvent<FloorShakeEvent>().Publish(); }

// The tag is tested first, then the controller is sought upwards from the collider's object; other
// objects, and a tagged one with no BasePlayer above it, give null.
BasePlayer* HeroIn(eng::Collider& other) {
  return PlayerTagged(other.gameObject()) ? other.gameObject().GetComponentInParent<BasePlayer>() : nullptr;
}

}  // namespace

// --- a piece ------------------------------------------------------------------------------------

void BreakingPiece::Describe(eng::Type<BreakingPiece>& type) {
  type.Field("isStartDestory", &BreakingPiece::isStartDestory)
      .Field("floor", &BreakingPiece::floor)
      .Field("animSpeed", &BreakingPiece::animSpeed)
      .Action("FloorDestory", &BreakingPiece::FloorDestory)
      .Action("CallFloorOver", &BreakingPiece::CallFloorOver)
      .Action("CallAnimaOver", &BreakingPiece::CallAnimaOver);
}

void BreakingPiece::OnStart() {
  animator_.Reset(gameObject().GetComponent<eng::Animator>());
  // Kept off so the clip, and with it the events that remove the floor, cannot run before
  // `FloorDestory`.
  if (animator_) animator_->SetEnabled(false);
}

void BreakingPiece::FloorDestory() {
  // With no animator no clip event would arrive, so both steps are called here in the clip's
  // order. `CallAnimaOver` is virtual, so a slowing piece still gives the hero his pace back.
  if (!animator_) {
    eng::log::Error("{}: a breaking floor without its clip goes at once", Path());
    CallFloorOver();
    CallAnimaOver();
    return;
  }
  animator_->SetEnabled(true);
  // At the default 0.8 a clip one second long takes 1.25 s, which delays both of its events alike.
  animator_->speed = animSpeed;
  animator_->Play(kClip, 0);
}

void BreakingPiece::CallFloorOver() {
  if (floor) floor->SetActive(false);
}

void BreakingPiece::CallAnimaOver() { world().Destroy(&gameObject()); }

void ChildFloorBroken::Describe(eng::Type<ChildFloorBroken>& type) {
  type.Base<BreakingPiece>().Field("isBeSlow", &ChildFloorBroken::isBeSlow);
}

void ChildFloorBroken::OnTriggerStay(eng::Collider& other) {
  if (!isBeSlow) return;
  if (BasePlayer* hero = HeroIn(other)) {
    // Assigned, not multiplied, so repeated stay calls hold the pace at 0.5 rather than halving it
    // again. Repeating it also restores the slowing after the exit from a neighbouring slow piece
    // has set 1.
    hero->slowVelocity = kSlow;
    slowing_ = true;
  }
}

void ChildFloorBroken::OnTriggerExit(eng::Collider& other) {
  if (!isBeSlow) return;
  if (BasePlayer* hero = HeroIn(other)) {
    hero->slowVelocity = 1;
    slowing_ = false;
  }
}

void ChildFloorBroken::CallAnimaOver() {
  // Gone from under him, it gives him his pace back: he would otherwise keep it halved.
  if (slowing_)
    if (BasePlayer* hero = world().FindObjectOfType<BasePlayer>()) hero->slowVelocity = 1;
  slowing_ = false;
  // Last, because the base destroys this object.
  BreakingPiece::CallAnimaOver();
}

void DestroyFloor::Describe(eng::Type<DestroyFloor>& type) {
  type.Base<BreakingPiece>().Field("brokenDelayTime", &DestroyFloor::brokenDelayTime);
}

void DestroyFloor::OnTriggerEnter(eng::Collider& other) {
  if (isStartDestory || !PlayerTagged(other.gameObject())) return;
  isStartDestory = true;
  Shake();
  // The callback holds a handle and tests it, since the piece may be gone before the delay ends.
  eng::Ref<DestroyFloor> self(this);
  world().scheduler().DelayedCall(*this, brokenDelayTime, [self] {
    if (self) self->FloorDestory();
  });
}

// --- a long floor -------------------------------------------------------------------------------

void BigFloorBroken::Describe(eng::Type<BigFloorBroken>& type) {
  type.Base<GamePause>()
      .Field("floors", &BigFloorBroken::floors)
      .Field("brokenTime", &BigFloorBroken::brokenTime)
      .Field("isStartBroken", &BigFloorBroken::isStartBroken)
      .Field("brokenDelayTime", &BigFloorBroken::brokenDelayTime)
      .Field("laserObj", &BigFloorBroken::laserObj)
      .Field("isTrigger", &BigFloorBroken::isTrigger)
      .Action("StartBroken", &BigFloorBroken::StartBroken)
      .Routine("BreakPieces", &BigFloorBroken::BreakPieces);
}

void BigFloorBroken::OnTriggerStay(eng::Collider& other) {
  // Tested on stay, not on entry, so `isTrigger` may be switched on while the hero already stands
  // here.
  if (!isTrigger || isStartBroken || !PlayerTagged(other.gameObject())) return;
  isStartBroken = true;
  Shake();
  eng::Ref<BigFloorBroken> self(this);
  world().scheduler().DelayedCall(*this, brokenDelayTime, [self] {
    if (self) self->StartBroken();
  });
}

void BigFloorBroken::StartBroken() {
  StartRoutine(BreakPieces(), "BreakPieces");
  // The laser row is set off as the breaking starts; `laserObj` waits for the end of the routine.
  if (auto* row = world().FindObjectOfType<GearLaserGroup>()) row->isDebug = true;
}

// Three pieces at 0.5 s break at 0, 0.5 and 1 s after the first, and the laser shows at 1.5 s,
// since the last piece has its wait too. During a pause the loop keeps waking but `next` stands
// still, so no piece is skipped.
eng::Routine BigFloorBroken::BreakPieces() {
  size_t next = 0;
  while (next < floors.size()) {
    if (!paused) {
      if (floors[next])
        if (auto* piece = floors[next]->GetComponent<ChildFloorBroken>()) {
          piece->isStartDestory = true;
          piece->FloorDestory();
        }
      // Counted for an empty entry as well: it breaks nothing but still takes its interval.
      ++next;
    }
    co_await eng::Seconds(brokenTime);
  }
  if (laserObj) laserObj->SetActive(true);
}

// --- the level's sequence -----------------------------------------------------------------------

void GearMapBrokenFloor::Describe(eng::Type<GearMapBrokenFloor>& type) {
  type.Base<GamePause>()
      .Field("floorGroups", &GearMapBrokenFloor::floorGroups)
      .Field("delayTimes", &GearMapBrokenFloor::delayTimes)
      .Field("isStart", &GearMapBrokenFloor::isStart)
      .Action("StartBrokenFloor", &GearMapBrokenFloor::StartBrokenFloor)
      .Routine("Sequence", &GearMapBrokenFloor::Sequence);
}

void GearMapBrokenFloor::StartBrokenFloor() {
  // Never cleared here, so several starters may call this and the sequence runs once.
  if (isStart) return;
  isStart = true;
  StartRoutine(Sequence(), "Sequence");
}

eng::Routine GearMapBrokenFloor::Sequence() {
  while (count_ < static_cast<int>(floorGroups.size())) {
    const size_t at = static_cast<size_t>(count_);
    const bool pausedAtStart = paused;
    // Each delay counts from the previous group's start: entries of 2 and 3 break the groups at 2
    // s and 5 s. A group beyond the end of `delayTimes` waits 0 s.
    co_await eng::Seconds(at < delayTimes.size() ? delayTimes[at] : 0.0f);
    // `count_` is unchanged here, so the same group gets its whole delay again.
    if (pausedAtStart) continue;  // waited again, the pause noted anew
    if (floorGroups[at])
      if (auto* group = floorGroups[at]->GetComponent<BigFloorBroken>()) group->StartBroken();
    ++count_;
  }
}

void TriggerBrokenStart::Describe(eng::Type<TriggerBrokenStart>& type) {
  type.Field("triggered", &TriggerBrokenStart::triggered).Field("gmbf", &TriggerBrokenStart::gmbf);
}

void TriggerBrokenStart::OnTriggerEnter(eng::Collider& other) {
  if (triggered || !PlayerTagged(other.gameObject())) return;
  triggered = true;
  if (gmbf) gmbf->StartBrokenFloor();
}

// Keeps no latch of its own and relies on the one in `StartBrokenFloor`; it looks the sequence up
// in the world instead of holding a reference.
void GearStartBrokenArea::OnTriggerEnter(eng::Collider& other) {
  if (!PlayerTagged(other.gameObject())) return;
  if (auto* sequence = world().FindObjectOfType<GearMapBrokenFloor>()) sequence->StartBrokenFloor();
}

}  // namespace game
