// The laser turret, the beam's stay damage, the moving beams and the jump zone.
#include "mechanisms/hazards/lasers.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "services/event_service.h"
#include "services/events.h"

namespace game {

// --- turret -------------------------------------------------------------------------------------

void GearLaser::Describe(eng::Type<GearLaser>& type) {
  type.Field("startRotation", &GearLaser::startRotation)
      .Field("endRotation", &GearLaser::endRotation)
      .Field("fireRate", &GearLaser::fireRate)
      .Field("fireTime", &GearLaser::fireTime)
      .Field("delayTime", &GearLaser::delayTime)
      .Field("endScaleY", &GearLaser::endScaleY)
      .Field("laser", &GearLaser::laser)
      .Field("isOpen", &GearLaser::isOpen)
      .Field("laserCollider", &GearLaser::laserCollider)
      .Action("ShowFireLaser", &GearLaser::ShowFireLaser)
      .Action("StartRotationMove", &GearLaser::StartRotationMove)
      .Action("FireOver", &GearLaser::FireOver)
      .Routine("StartLaserFire", &GearLaser::StartLaserFire);
}

// Forces `isOpen` to true whatever it held before, so a turret that should stay quiet has to be
// closed after this has run.
void GearLaser::OnStart() {
  SetBeamOn(false);
  isOpen = true;
  gameObject().transform().SetRotation(startRotation);
  // The beam is flattened to zero height so that the first firing grows it from nothing. Without a
  // beam the routine still starts, but each firing then only turns the turret, because
  // `ShowFireLaser` returns before it sets up a tween.
  if (laser) {
    eng::Vec3 s = laser->transform().localScale();
    s.y = 0;
    laser->transform().SetLocalScale(s);
  } else {
    eng::log::Error("{}: GearLaser has no beam", Path());
  }
  StartRoutine(StartLaserFire(), "StartLaserFire");
}

eng::Routine GearLaser::StartLaserFire() {
  for (;;) {  // one firing every fireRate, whether or not the last has ended
    // The wait comes first, so the first shot falls one `fireRate` after the start. `isOpen` is
    // read after each wait: closing the turret skips firings without ending the loop, and
    // reopening it takes effect at the next turn. With the defaults a firing takes 0.4 + 1.2 + 0.4
    // = 2 s of the 4 s period.
    co_await eng::Seconds(fireRate);
    if (isOpen) ShowFireLaser();
  }
}

float GearLaser::RandomAngle() { return world().random().Range(startRotation, endRotation); }

void GearLaser::SetBeamOn(bool on) {
  if (laserCollider) laserCollider->SetEnabled(on);
}

// First link of a chain driven by tween completions: grow, then `StartRotationMove`, then
// `FireOver`. This step leaves the collider alone, so a beam that grows after a finished firing
// has no contact yet.
void GearLaser::ShowFireLaser() {
  gameObject().transform().SetRotation(RandomAngle());
  if (!laser) return;
  // The completion runs `fireTime` seconds later, when the turret may be gone, so it holds a
  // handle and tests it instead of using a bare `this`.
  eng::Ref<GearLaser> self(this);
  world().scheduler().ScaleY(*laser, endScaleY, fireTime).SetEase(eng::Ease::InQuint).OnComplete([self] {
    if (self) self->StartRotationMove();
  });
}

// Contact begins here, with the beam at full height. The target angle is drawn independently of
// the first, so the sweep may go either way and its speed varies, since `delayTime` is fixed: 60
// degrees in 1.2 s is 50 degrees a second, 12 degrees only 10.
void GearLaser::StartRotationMove() {
  SetBeamOn(true);
  eng::Ref<GearLaser> self(this);
  world().scheduler().Rotate(gameObject(), RandomAngle(), delayTime).SetEase(eng::Ease::Linear).OnComplete([self] {
    if (self) self->FireOver();
  });
}

// The collider goes off before the beam shrinks, so the retracting beam no longer touches. Nothing
// is chained after this tween; the next firing comes from the loop in `StartLaserFire`.
void GearLaser::FireOver() {
  SetBeamOn(false);
  if (laser) world().scheduler().ScaleY(*laser, 0, fireTime).SetEase(eng::Ease::Linear);
}

// --- beam stay damage ---------------------------------------------------------------------------

void LaserTrigger::Describe(eng::Type<LaserTrigger>& type) {
  type.Field("attackNum", &LaserTrigger::attackNum).Field("hurtRateTime", &LaserTrigger::hurtRateTime);
}

void LaserTrigger::AttackPalyer(eng::GameObject* go) { game::AttackPalyer(go, attackNum); }

// Contacts without a hero leave before the timer is touched, so they cannot use up his interval.
// The lambda borrows `other` by reference and is therefore valid only while this call runs; it
// must not be kept for later.
void LaserTrigger::OnTriggerStay(eng::Collider& other) {
  if (!HurtPlayerIn(other)) return;
  hurt_.Stay(world(), hurtRateTime, [&] { AttackPalyer(&other.gameObject()); });
}

// --- jump zone ----------------------------------------------------------------------------------

void TriggerDebug::Describe(eng::Type<TriggerDebug>& type) {
  type.Field("debugHurted", &TriggerDebug::debugHurted)
      .Field("isOpenDebug", &TriggerDebug::isOpenDebug)
      .Field("jumpNum", &TriggerDebug::jumpNum);
}

// Keeps at most one subscription, with `listening_` as its record. Entry, exit and destruction can
// therefore call this in any order: a second entry adds no second handler, and destroying a zone
// nobody entered does nothing.
void TriggerDebug::Listen(bool on) {
  if (on == listening_) return;
  listening_ = on;
  auto& event = EventService::Instance().GetEvent<ControlPlayerEvent>();
  if (on) {
    event.Subscribe(this, &TriggerDebug::ControllPlayerAction);
  } else {
    event.UnSubscribe(this, &TriggerDebug::ControllPlayerAction);
  }
}

// Restarts the count but leaves `debugHurted` as it was. Jumps count only while that flag is
// false, so a visit that begins with it true stays at 0 and clears it on exit, and a visit that
// begins with it false can earn it.
void TriggerDebug::OnTriggerEnter(eng::Collider& other) {
  if (!PlayerTagged(other.gameObject())) return;
  isOpenDebug = true;
  Listen(true);
  jumpNum = 0;
}

void TriggerDebug::ControllPlayerAction(const std::string& arg) {
  // Logged ahead of the filters, so the line appears for every command received while listening,
  // with the count before this one is added.
  eng::log::Info("jumpNum ={}", jumpNum);
  if (debugHurted || !isOpenDebug) return;
  if (arg == ControlPlayerEvent::Jump) {
    ++jumpNum;
    // Reaching ten sets the flag, and the test above then stops further counting. The count
    // freezes at 10, so a hero who jumps 13 times still leaves with exactly `kJumps` and keeps the
    // lenient state.
    if (jumpNum == kJumps) debugHurted = true;
  }
}

void TriggerDebug::OnTriggerExit(eng::Collider& other) {
  if (!PlayerTagged(other.gameObject())) return;
  isOpenDebug = false;
  if (jumpNum != kJumps) {
    jumpNum = 0;
    debugHurted = false;
  }
  Listen(false);
}

// The zone may be destroyed while the hero is inside and it is still subscribed; without this the
// event would go on holding a pointer to a dead component.
void TriggerDebug::OnDestroy() { Listen(false); }

// --- moving beams -------------------------------------------------------------------------------

void GearMoveLaser::Describe(eng::Type<GearMoveLaser>& type) {
  type.Enum("laserType", &GearMoveLaser::laserType,
            {{"Normarl", LaserType::Normarl},
             {"Scale", LaserType::Scale},
             {"AutoMoveX", LaserType::AutoMoveX},
             {"AutoMoveY", LaserType::AutoMoveY}})
      .Field("startScaleY", &GearMoveLaser::startScaleY)
      .Field("endScaleY", &GearMoveLaser::endScaleY)
      .Field("autoAnimTime", &GearMoveLaser::autoAnimTime)
      .Field("autoMoveLeft", &GearMoveLaser::autoMoveLeft)
      .Field("autoMoveRight", &GearMoveLaser::autoMoveRight)
      .Action("StartScale", &GearMoveLaser::StartScale)
      .Action("ScaleOver", &GearMoveLaser::ScaleOver)
      .Action("StartMoveLeft", &GearMoveLaser::StartMoveLeft)
      .Action("MoveLeftOver", &GearMoveLaser::MoveLeftOver)
      .Action("StartMoveUp", &GearMoveLaser::StartMoveUp)
      .Action("StartMoveUpOver", &GearMoveLaser::StartMoveUpOver);
}

// Puts the beam at the start of its motion and sets off the first half; from there the halves call
// each other. A shuttling beam changes one coordinate only and keeps the other two.
void GearMoveLaser::OnStart() {
  eng::Transform& t = gameObject().transform();
  // Both markers are required because each is the goal of one half; with one missing the chain
  // would break off at that half.
  auto endsMissing = [&] {
    if (autoMoveLeft && autoMoveRight) return false;
    eng::log::Error("{}: a shuttling laser needs autoMoveLeft and autoMoveRight; it stands still", Path());
    return true;
  };
  switch (laserType) {
    case LaserType::Scale:
      // Width and depth become 1, whatever the scene gave. The first half tweens to the height
      // just set here, so with `autoAnimTime` 3 the beam holds `startScaleY` for 1.5 s before it
      // first changes.
      t.SetLocalScale(eng::Vec3(1, startScaleY, 1));
      StartScale();
      break;
    case LaserType::AutoMoveX: {
      if (endsMissing()) return;
      eng::Vec3 p = t.localPosition();
      // Starting at the right marker gives the first leg, towards the left one, the full distance.
      // Local coordinates are copied as they are, so beam and markers need the same parent for the
      // beam to meet them.
      p.x = autoMoveRight->transform().localPosition().x;
      t.SetLocalPosition(p);
      StartMoveLeft();
      break;
    }
    case LaserType::AutoMoveY: {
      if (endsMissing()) return;
      eng::Vec3 p = t.localPosition();
      // Here the markers supply heights: `autoMoveRight` is the start and `autoMoveLeft` the first
      // goal, whichever of them lies higher.
      p.y = autoMoveRight->transform().localPosition().y;
      t.SetLocalPosition(p);
      StartMoveUp();
      break;
    }
    case LaserType::Normarl:
      break;
  }
}

// Makes the endless motion without a loop: each half names the next, which is set up only once the
// tween has completed. `stopped_` is tested as well as the handle, so a disabled but living laser
// starts no further half.
void GearMoveLaser::Half(eng::Tween tween, void (GearMoveLaser::*next)()) {
  eng::Ref<GearMoveLaser> self(this);
  tween.SetEase(eng::Ease::Linear).OnComplete([self, next] {
    if (self && !self->stopped_) ((*self).*next)();
  });
}

void GearMoveLaser::StartScale() {
  Half(world().scheduler().ScaleY(gameObject(), startScaleY, autoAnimTime / 2), &GearMoveLaser::ScaleOver);
}
void GearMoveLaser::ScaleOver() {
  Half(world().scheduler().ScaleY(gameObject(), endScaleY, autoAnimTime / 2), &GearMoveLaser::StartScale);
}
// The marker's position is read anew for each half, so a moved marker counts from the next leg on.
// If the marker is gone no tween is made, and the motion ends there because nothing is left to
// call `next`.
void GearMoveLaser::Shuttle(bool vertical, const eng::Ref<eng::GameObject>& end, void (GearMoveLaser::*next)()) {
  if (!end) return;
  const eng::Vec3 at = end->transform().localPosition();
  eng::Scheduler& s = world().scheduler();
  const double half = autoAnimTime / 2;
  Half(vertical ? s.LocalMoveY(gameObject(), at.y, half) : s.LocalMoveX(gameObject(), at.x, half), next);
}

void GearMoveLaser::StartMoveLeft() { Shuttle(false, autoMoveLeft, &GearMoveLaser::MoveLeftOver); }
void GearMoveLaser::MoveLeftOver() { Shuttle(false, autoMoveRight, &GearMoveLaser::StartMoveLeft); }
void GearMoveLaser::StartMoveUp() { Shuttle(true, autoMoveLeft, &GearMoveLaser::StartMoveUpOver); }
void GearMoveLaser::StartMoveUpOver() { Shuttle(true, autoMoveRight, &GearMoveLaser::StartMoveUp); }

void GearMoveLaser::OnDisable() {
  // The motion ends for good: its tweens go without their completions.
  stopped_ = true;
  // The kill names the game object because the tweens were made on it, not on this component.
  // Nothing sets `stopped_` back, so enabling the laser again does not resume the motion.
  world().scheduler().KillTarget(&gameObject(), false);
}

void GearMoveLaser::OnTriggerEnter(eng::Collider& other) {
  BasePlayer* hero = HurtPlayerIn(other);
  if (!hero) return;
  const TriggerDebug* zone = world().FindObjectOfType<TriggerDebug>();
  // The zone is looked up at each touch, so its state at that moment decides. A scene without a
  // zone counts as lethal.
  hero->BeAttack(zone && zone->debugHurted ? kLenientAttack : LethalAttack(*hero));
}

}  // namespace game
