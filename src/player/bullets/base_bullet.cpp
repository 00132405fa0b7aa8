// The hero's bullet: one cast, a tween to its end, and the hit on arrival.
#include "player/bullets/base_bullet.h"

#include "engine/content/pool.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "player/bullets/bullet_targets.h"
#include "player/i_enemy.h"
#include "services/angles.h"

#include <algorithm>
#include <cmath>

namespace game {

// Settles a shot with one physics cast at the moment of firing; the flight after it is only for
// show. SetInitData casts the line, sets off mechanisms by name and starts a linear tween, whose
// end leads to HitGameObj after a strike or straight to Recycle after a miss. struck_, hitPoint_
// and hitObj carry the cast's result to that end. CastFromBehind has to come before SetInitData,
// which uses it up.
void BaseBullet::Describe(eng::Type<BaseBullet>& type) {
  type.Base<BaseItem>()
      .Field("hitPs", &BaseBullet::hitPs)
      .Field("moveSpeed", &BaseBullet::moveSpeed)
      .Field("distance", &BaseBullet::distance)
      .Field("poolName", &BaseBullet::poolName)
      .Field("diepoolName", &BaseBullet::diepoolName)
      .Field("moveVector", &BaseBullet::moveVector)
      .Field("flyTime", &BaseBullet::flyTime)
      .Field("redSp", &BaseBullet::redSp)
      .Field("blueSp", &BaseBullet::blueSp)
      .Field("greenSp", &BaseBullet::greenSp)
      .Field("normarlSp", &BaseBullet::normarlSp);
}

// Layers only decide where the line ends. What a strike does goes by object name and tag, so an
// object with neither just stops the bullet.
unsigned BaseBullet::StopMask() { return eng::Layers::Mask({"rock", "enemy", "boss", "bulletWall", "ground"}); }

void BaseBullet::OnCreate() { Reset(); }

void BaseBullet::SetArrawColor(int arrawColor) {
  auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>();
  if (!sprite) return;
  const eng::PicturePath& look = arrawColor == kRed     ? redSp
                                 : arrawColor == kBlue  ? blueSp
                                 : arrawColor == kGreen ? greenSp
                                                        : normarlSp;
  sprite->SetPicture(look.path);
}

void BaseBullet::SetInitData(int mv, float attack) {
  moveVector = mv;
  attackNum = attack;
  out_ = true;
  const eng::Vec3 s = transform().localScale();
  // The sign of x must follow the firing direction, because HitGameObj passes it on as the
  // attacker's facing. With mv -1, a scale of (1, 1, 1) becomes (-1, -1, -1).
  if ((mv == 1 && s.x < 0) || (mv != 1 && s.x > 0)) transform().SetLocalScale(-s);

  // The bullet is a root object: its own turn is its direction, its scale only its look.
  const float r = transform().localRotation() * kRadiansPerDegree;
  const eng::Vec2 right{std::cos(r), std::sin(r)};
  const eng::Vec3 p = transform().position();
  const eng::Vec2 way = right * static_cast<float>(moveVector);
  endPos_ = p + eng::Vec3(way * distance, 0);
  // Back along the line by as far as the bullet stands ahead of the body (never forward).
  const float lead = castBodyX_ ? (p.x - *castBodyX_) * (way.x > 0 ? 1.f : way.x < 0 ? -1.f : 0.f) : 0.f;
  // Flying right with the body at x 90 and the bullet at 100, the cast starts 10 back. A body at
  // 110 gives -10, which is held at 0.
  const float back = std::max(0.f, lead);
  // Cleared for each shot, or a reused bullet would carry this body position into its next cast.
  castBodyX_.reset();
  const eng::Vec2 from = eng::Vec2(p.x, p.y) - way * back;
  const eng::RaycastHit2D hit = eng::Physics2D::Of(world()).Linecast(from, {endPos_.x, endPos_.y}, StopMask());
  struck_ = static_cast<bool>(hit);
  hitPoint_ = hit.point;

  auto& scheduler = world().scheduler();
  flight_.Kill();
  if (!struck_) {
    hitObj.Reset();
    flight_ = scheduler.Move(gameObject(), endPos_, distance / moveSpeed)
                  .SetEase(eng::Ease::Linear)
                  .SetTarget(&gameObject())
                  .OnComplete([this] { Recycle(); });
    return;
  }
  eng::GameObject* target = hit.gameObject;
  ReactByName(*target);  // At once, when the shot is fired.
  hitObj.Reset(target);
  // Struck behind where it stands: the bullet lands there at once.
  const bool behind = hit.distance < back;
  // With back at 10, a strike 4 along the cast lies 6 behind the bullet: it stays at p and the
  // tween gets 0 seconds.
  const eng::Vec3 landing = behind ? p : eng::Vec3(hitPoint_, p.z);
  const double seconds = std::fabs(landing.x - p.x) / moveSpeed;  // Only the horizontal way counts.
  flight_ = scheduler.Move(gameObject(), landing, seconds)
                .SetEase(eng::Ease::Linear)
                .SetTarget(&gameObject())
                .OnComplete([this] { HitGameObj(); });
}

// A matching name still needs the matching component, or nothing happens. Tags play no part here,
// so a named object tagged "enemy" also takes the damage on arrival.
void BaseBullet::ReactByName(eng::GameObject& object) const {
  const std::string& n = object.name();
  if (n == kPetrol) {
    if (auto* drum = object.GetComponent<IGearPetrol>()) drum->Bomb();
  } else if (n == kAliveTree) {
    if (auto* tree = object.GetComponent<IGearTree>()) tree->BeAttack();
  } else if (n == kLiftPetrol) {
    if (auto* drum = object.GetComponent<IGearLiftPetrol>()) drum->BombPetrol();
  } else if (n == kHitGear) {
    if (auto* gear = object.GetComponent<IHitGear>()) gear->BeBulletHit();
  }
}

void BaseBullet::HitGameObj() {
  eng::GameObject* target = hitObj.get();
  // A target gone back to its pool (or destroyed) since the shot takes nothing.
  if (!target || !target->activeInHierarchy()) {
    Recycle();
    return;
  }
  const float scaleX = transform().localScale().x;
  if (target->CompareTag("enemy")) {
    if (auto* enemy = target->GetComponent<IEnemy>()) enemy->BeAttack(attackNum, hitPoint_, scaleX, moveVector);
  } else if (target->CompareTag("boss")) {
    if (auto* boss = target->GetComponent<IBossHit>()) boss->BeAttack(attackNum, hitPoint_, scaleX);
  }
  Recycle();
}

void BaseBullet::Recycle() {
  if (!out_) return;  // Recycled once per shot.
  out_ = false;
  flight_.Kill();
  if (!hitPs.empty()) {
    // hitPoint_ counts only after a strike; a miss shows the effect at the end of the range.
    const eng::Vec2 at = struck_ ? hitPoint_ : eng::Vec2(endPos_);
    world().Service<eng::Pool>().Spawn(kHitPsPool, eng::Vec3(at, 0));
  }
  world().Service<eng::Pool>().Despawn(&gameObject());
}

// Covers a bullet despawned by something other than Recycle: with the tween killed, its completion
// cannot act on the object during a later shot.
void BaseBullet::OnDespawn() {
  out_ = false;
  flight_.Kill();
}

}  // namespace game
