// The sliding-floor laser trap and the red-green lamp.
#include "mechanisms/hazards/laser_traps.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "mechanisms/hazards/rebot_bass_laser_light.h"

#include <cmath>

namespace game {

// --- trap ---------------------------------------------------------------------------------------

void TrapLasers::Describe(eng::Type<TrapLasers>& type) {
  type.Field("floor", &TrapLasers::floor)
      .Field("closePos", &TrapLasers::closePos)
      .Field("openPos", &TrapLasers::openPos)
      .Field("lasers", &TrapLasers::lasers)
      .Field("startPos", &TrapLasers::startPos)
      .Field("endPos", &TrapLasers::endPos)
      .Field("moveTime", &TrapLasers::moveTime)
      .Field("moveDelayTime", &TrapLasers::moveDelayTime)
      .Action("MoveLaser", &TrapLasers::MoveLaser)
      .Action("HideLasers", &TrapLasers::HideLasers);
}

void TrapLasers::MoveLaser() {
  eng::Scheduler& s = world().scheduler();
  // The floor and the bar start together: with the default times the floor is shut after 1 s,
  // halfway through the 2 s sweep.
  if (floor && closePos) s.Move(*floor, closePos->transform().position(), kFloorSeconds).SetEase(eng::Ease::Linear);
  if (lasers.empty() || !endPos) {
    eng::log::Error("{}: the laser trap has no bars or no end", Path());
    return;
  }
  // The last bar of the list is never drawn.
  const int last = std::max(1, static_cast<int>(lasers.size()) - 1);
  // The upper bound is excluded: four bars give a last of 3 and a pick of 0 to 2. A single bar is
  // still used, since last is held at 1 and the pick is then 0.
  const int pick = world().random().Range(0, last);
  eng::GameObject* bar = lasers[static_cast<size_t>(pick)].get();
  if (!bar) return;
  bar->SetActive(true);
  eng::Ref<TrapLasers> self(this);
  // The cycle hangs on this completion: HideLasers resets the bars and books the next MoveLaser.
  // The bar starts from where it stands, which is startPos once HideLasers has run.
  s.LocalMoveX(*bar, endPos->transform().localPosition().x, moveTime).SetEase(eng::Ease::Linear).OnComplete([self] {
    if (self) self->HideLasers();
  });
}

void TrapLasers::HideLasers() {
  const eng::Vec3 reset = startPos ? startPos->transform().localPosition() : eng::Vec3{};
  // Every bar is reset, not just the one that ran, so the next draw finds them all hidden at the
  // start. Without a startPos they go to the local origin.
  for (const eng::Ref<eng::GameObject>& bar : lasers) {
    if (!bar) continue;
    bar->transform().SetLocalPosition(reset);
    bar->SetActive(false);
  }
  eng::Scheduler& s = world().scheduler();
  if (floor && openPos) s.Move(*floor, openPos->transform().position(), kFloorSeconds).SetEase(eng::Ease::Linear);
  eng::Ref<TrapLasers> self(this);
  // The wait counts from the moment the floor starts to open, not from when it is open. With the
  // defaults the floor takes 1 s of the 2 s, stays open for the other, and a new sweep starts
  // every 4 s.
  s.DelayedCall(*this, moveDelayTime, [self] {
    if (self) self->MoveLaser();
  });
}

// --- red-green lamp -----------------------------------------------------------------------------

void ChangeColorLaser::Describe(eng::Type<ChangeColorLaser>& type) {
  type.Field("redSp", &ChangeColorLaser::redSp)
      .Field("greenSp", &ChangeColorLaser::greenSp)
      .Field("sr", &ChangeColorLaser::sr)
      .Field("colorType", &ChangeColorLaser::colorType)
      .Field("pointA", &ChangeColorLaser::pointA)
      .Field("pointB", &ChangeColorLaser::pointB)
      .Field("rbl", &ChangeColorLaser::rbl)
      .Action("ChangeColor", &ChangeColorLaser::ChangeColor)
      .Action("LaserFire", &ChangeColorLaser::LaserFire)
      .Routine("StartChangeColor", &ChangeColorLaser::StartChangeColor)
      .Routine("StartFire", &ChangeColorLaser::StartFire);
}

void ChangeColorLaser::OnStart() {
  // Colour and fire run on separate clocks. Checks come at most about 1.5 s apart and a red lasts
  // at least 2 s, so each red holds at least one check.
  StartRoutine(StartChangeColor(), "StartChangeColor");
  StartRoutine(StartFire(), "StartFire");
}

void ChangeColorLaser::ChangeColor() {
  // The flag picks both the picture and the new colour, so the two stay in step. From the default
  // 0 the first call turns the lamp red.
  const bool toGreen = colorType != 0;
  if (sr) sr->picture = toGreen ? greenSp : redSp;
  colorType = toGreen ? 0 : 1;
}

eng::Routine ChangeColorLaser::StartChangeColor() {
  for (;;) {
    ChangeColor();
    co_await eng::Seconds(world().random().Range(2.0f, 3.0f));
  }
}

eng::Routine ChangeColorLaser::StartFire() {
  for (;;) {
    LaserFire();
    co_await eng::Seconds(world().random().Range(1.3f, 1.5f));
  }
}

bool ChangeColorLaser::CheckPlayerInMove() {
  if (!pointA || !pointB) return false;
  const eng::Vec3 a = pointA->transform().position(), b = pointB->transform().position();
  eng::Collider* found =
      eng::Physics2D::Of(world()).OverlapArea({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({"player"}));
  if (!found) return false;
  // The body must sit on the found collider's own object; its parents are not searched.
  auto* body = found->gameObject().GetComponent<eng::Rigidbody2D>();
  if (!body) return false;
  const eng::Vec2 v = body->velocity();
  // Each axis is tested alone, so falling or jumping counts as moving, while a diagonal (2.9,
  // 2.9), about 4.1 units/s in all, still passes as standing.
  return std::abs(v.x) > kStillSpeed || std::abs(v.y) > kStillSpeed;
}

void ChangeColorLaser::LaserFire() {
  // The physics query comes last, so it is made only while the lamp is red and has a beam. The
  // hero is judged at this instant alone; moving between two checks costs nothing.
  if (colorType != 1 || !rbl || !CheckPlayerInMove()) return;
  const float angle = world().random().Range(kMinAngle, kMaxAngle);
  eng::GameObject& beam = rbl->gameObject();
  beam.transform().SetRotation(-angle);
  // The beam is flattened before it fires so that each shot grows from nothing to full width in
  // 0.5 s; otherwise a later shot would start at the width the last one reached.
  beam.transform().SetLocalScale(eng::Vec3(0, 1, 1));
  rbl->Fire();
  world().scheduler().ScaleX(beam, 1, kGrowSeconds).SetEase(eng::Ease::Linear);
}

}  // namespace game
