// The enemy's straight shot: cast, flight, hit, and one recycling.
#include "enemies/bullets/cast_bullet.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "services/angles.h"

#include <cmath>

namespace game {

namespace {
// Settles a shot's outcome at the moment of firing and then plays it out. SetInitData casts one
// line, stores the end or hit point and starts a tween, whose completion leads to Recycle,
// directly on a miss or through HitGameObj and the subclass's Strike on a hit. The state runs one
// way, from Ready to Flying to Recycled, and the methods that act on the flight test it first, so
// a late tween end or contact does nothing. Touching a bullet wall can cut the flight short.
constexpr const char* kBulletWall = "bulletWall";
}  // namespace

void CastBullet::Describe(eng::Type<CastBullet>& type) {
  type.Field("hitPs", &CastBullet::hitPs)
      .Field("moveSpeed", &CastBullet::moveSpeed)
      .Field("distance", &CastBullet::distance)
      .Field("moveVector", &CastBullet::moveVector)
      .Action("Recycle", &CastBullet::Recycle);
}

void CastBullet::SetInitData(int mv, float attack) {
  if (state_ != State::Ready) return;  // one flight per bullet
  moveVector = mv;
  attackNum = attack;
  const eng::Vec3 s = transform().localScale();
  if ((mv == 1 && s.x < 0) || (mv != 1 && s.x > 0)) transform().SetLocalScale(-s);

  // The right axis ignores the mirroring: only the turn and the direction aim the shot.
  const float r = transform().rotation() * kRadiansPerDegree;
  const eng::Vec2 right{std::cos(r), std::sin(r)};
  const eng::Vec3 p = transform().position();
  const eng::Vec2 from{p.x, p.y};
  // mv scales the vector as well as choosing its side, so callers pass +1 or -1. With distance
  // 100, a turn of 90 degrees and mv -1, a shot from (0, 0) ends at (0, -100).
  endPos_ = from + right * static_cast<float>(mv) * distance;
  const eng::RaycastHit2D hit = eng::Physics2D::Of(world()).Linecast(from, endPos_, StopMask());
  struck_ = static_cast<bool>(hit);
  state_ = State::Flying;
  auto& scheduler = world().scheduler();
  if (!struck_) {
    hitObj.Reset();
    // moveSpeed is a divisor, so it must be above 0; the defaults, 100 units at 200 a second, give
    // 0.5 s.
    flight_ = scheduler.Move(gameObject(), eng::Vec3(endPos_, p.z), distance / moveSpeed)
                  .SetEase(eng::Ease::Linear)
                  .SetTarget(&gameObject())
                  .OnComplete([this] { Recycle(); });
    return;
  }
  hitPoint_ = hit.point;
  hitObj.Reset(hit.gameObject);
  const double seconds = std::fabs(hitPoint_.x - p.x) / moveSpeed;  // the way along x only
  flight_ = scheduler.Move(gameObject(), eng::Vec3(hitPoint_, p.z), seconds)
                .SetEase(eng::Ease::Linear)
                .SetTarget(&gameObject())
                .OnComplete([this] { HitGameObj(); });
}

void CastBullet::HitGameObj() {
  if (state_ != State::Flying) return;
  // Decided when fired: a target that has moved away is still hit; one gone back to its pool
  // (or destroyed) takes nothing.
  if (eng::GameObject* target = hitObj.get(); target && target->activeInHierarchy()) Strike(*target);
  Recycle();
}

void CastBullet::Recycle() {
  if (state_ == State::Recycled) return;
  const bool flew = state_ == State::Flying;
  // Set before the effect and the destroy, so a second call returns at the top and leaves no
  // second effect.
  state_ = State::Recycled;
  flight_.Kill();
  // A bullet recycled before it was fired leaves no effect: neither end point has been set yet.
  if (flew && !hitPs.empty()) {
    const eng::Vec2 at = struck_ ? hitPoint_ : endPos_;
    if (eng::GameObject* fx = world().Service<eng::Templates>().Instantiate(hitPs.path))
      fx->transform().SetPosition(eng::Vec3(at, fx->transform().position().z));
  }
  world().Destroy(&gameObject());
}

void CastBullet::Touch(eng::Collider& other) {
  // Ends the flight without Strike; damage comes only through HitGameObj.
  if (state_ == State::Flying && other.gameObject().CompareTag(kBulletWall)) Recycle();
}

void CastBullet::OnCollisionEnter(const eng::Collision& c) {
  if (c.collider) Touch(*c.collider);
}
void CastBullet::OnCollisionStay(const eng::Collision& c) {
  if (c.collider) Touch(*c.collider);
}

}  // namespace game
