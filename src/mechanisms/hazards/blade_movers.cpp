// The blade movers' legs.
#include "mechanisms/hazards/blade_movers.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "enemies/turret/machine_gun.h"

namespace game {

// Starts one linear leg and hands over to `next` when it ends. Since each `next` begins another
// leg or rest, the mover runs as a chain of callbacks with no update method. A missing point
// breaks the chain for good: `next` is not called, so nothing starts a further leg.
void BladeMover::MoveTo(const eng::Ref<eng::GameObject>& point, float seconds, void (BladeMover::*next)()) {
  if (!point) {
    eng::log::Error("{}: a path point is missing; the blade stops", Path());
    return;
  }
  // The tween ends long after this call returns, so it holds a checked reference and not a bare
  // `this`. If the mover is gone by then, the reference is empty and the chain ends.
  eng::Ref<BladeMover> self(this);
  world()
      .scheduler()
      .Move(gameObject(), point->transform().position(), seconds)
      .SetEase(eng::Ease::Linear)
      .OnComplete([self, next] {
        if (self) ((*self).*next)();
      });
}

// A rest in the same chain: the object stays where the last leg left it, and `next` follows after
// `seconds`.
void BladeMover::Wait(float seconds, void (BladeMover::*next)()) {
  world().scheduler().DelayedCall(*this, seconds, [self = eng::Ref<BladeMover>(this), next] {
    if (self) ((*self).*next)();
  });
}

// Each step names its class's own legs; the casts only let one helper carry them.
template <class T>
static void (BladeMover::*Step(void (T::*leg)()))() {
  // C++ allows this cast, but calling the result is defined only on an object that really is a T.
  // That holds because a mover passes its own class's leg and MoveTo and Wait call it on that same
  // object. A leg of another class would still compile.
  return static_cast<void (BladeMover::*)()>(leg);
}

void GearCutMove::Describe(eng::Type<GearCutMove>& type) {
  type.Field("pointA", &GearCutMove::pointA)
      .Field("pointB", &GearCutMove::pointB)
      .Field("pointC", &GearCutMove::pointC)
      .Field("pointD", &GearCutMove::pointD)
      .Field("toATime", &GearCutMove::toATime)
      .Field("toBTime", &GearCutMove::toBTime)
      .Field("toCTime", &GearCutMove::toCTime)
      .Field("toDTime", &GearCutMove::toDTime)
      .Action("MoveToA", &GearCutMove::MoveToA)
      .Action("MoveToB", &GearCutMove::MoveToB)
      .Action("MoveToC", &GearCutMove::MoveToC)
      .Action("MoveToD", &GearCutMove::MoveToD);
}

// The order of the round lives only in these four successors. A time belongs to the leg that ends
// at its point: with toBTime 2 and toCTime 1, B is reached 2 s after the start and C at 3 s.
void GearCutMove::MoveToB() { MoveTo(pointB, toBTime, Step(&GearCutMove::MoveToC)); }
void GearCutMove::MoveToC() { MoveTo(pointC, toCTime, Step(&GearCutMove::MoveToD)); }
void GearCutMove::MoveToD() { MoveTo(pointD, toDTime, Step(&GearCutMove::MoveToA)); }
void GearCutMove::MoveToA() { MoveTo(pointA, toATime, Step(&GearCutMove::MoveToB)); }

void GearCutUpDowm::Describe(eng::Type<GearCutUpDowm>& type) {
  type.Field("pointA", &GearCutUpDowm::pointA)
      .Field("pointB", &GearCutUpDowm::pointB)
      .Field("moveTime", &GearCutUpDowm::moveTime)
      .Field("delayTime", &GearCutUpDowm::delayTime)
      .Action("MoveToA", &GearCutUpDowm::MoveToA)
      .Action("MoveToB", &GearCutUpDowm::MoveToB)
      .Action("DelayPosA", &GearCutUpDowm::DelayPosA)
      .Action("DelayPosB", &GearCutUpDowm::DelayPosB);
}

// With moveTime 2 and delayTime 1 the object reaches B at 2 s, leaves at 3, reaches A at 5 and
// leaves at 6, so a full cycle takes 6 s.
void GearCutUpDowm::MoveToB() { MoveTo(pointB, moveTime, Step(&GearCutUpDowm::DelayPosB)); }
void GearCutUpDowm::DelayPosB() { Wait(delayTime, Step(&GearCutUpDowm::MoveToA)); }
void GearCutUpDowm::MoveToA() { MoveTo(pointA, moveTime, Step(&GearCutUpDowm::DelayPosA)); }
void GearCutUpDowm::DelayPosA() { Wait(delayTime, Step(&GearCutUpDowm::MoveToB)); }

void GearMoveCut::Describe(eng::Type<GearMoveCut>& type) {
  type.Field("pointA", &GearMoveCut::pointA)
      .Field("pointB", &GearMoveCut::pointB)
      .Field("pointC", &GearMoveCut::pointC)
      .Field("aBTime", &GearMoveCut::aBTime)
      .Field("bCTime", &GearMoveCut::bCTime)
      .Field("isChange", &GearMoveCut::isChange)
      .Action("MoveToA", &GearMoveCut::MoveToA)
      .Action("MoveToB", &GearMoveCut::MoveToB)
      .Action("MoveToC", &GearMoveCut::MoveToC)
      .Action("MoveCtoB", &GearMoveCut::MoveCtoB)
      .Action("ChaneMove", &GearMoveCut::ChaneMove);
}

void GearMoveCut::MoveToB() { MoveTo(pointB, aBTime, Step(&GearMoveCut::ArrivedAtB)); }
// The flag is read only here, so a change made during a leg never bends that leg. Set on the way
// to A, it takes effect at the next arrival at B.
void GearMoveCut::ArrivedAtB() {
  if (isChange) {
    // With aBTime 2 and bCTime 3, the way from here over C, B and A back to this test takes 3 + 3
    // + 2 + 2 = 10 s, against 4 s for the plain shuttle.
    MoveToC();
  } else {
    MoveToA();
  }
}
void GearMoveCut::MoveToA() { MoveTo(pointA, aBTime, Step(&GearMoveCut::MoveToB)); }
void GearMoveCut::MoveToC() { MoveTo(pointC, bCTime, Step(&GearMoveCut::MoveCtoB)); }
// From C back through B on to A; the next arrival at B reads the flag again.
void GearMoveCut::MoveCtoB() { MoveTo(pointB, bCTime, Step(&GearMoveCut::MoveToA)); }

void GearMoveCut::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& hit = other.gameObject();
  if (hit.name() != kTurretHitBox) return;
  auto* box = hit.GetComponent<MachineGunPlayer>();
  // A hit box without a turret has no health to read for the line below.
  if (!box || !box->mg) return;
  // The damage is whatever health the turret has left, so a turret at 35 takes an attack of 35 and
  // no damage value needs tuning here.
  box->BeAttack(box->mg->hp);
}

}  // namespace game
