// The mechanism guns' and the bee's bullet: straight flight, a touch, a burst.
#include "enemies/bullets/gear_enemy_bullet.h"

#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "player/base_player.h"

#include <cmath>

namespace game {

namespace {
constexpr float kDegToRad = 0.01745329f;
constexpr float kUpTurn = 90, kDownTurn = -90;  ///< Degrees that point a vertical bullet along its way.
}  // namespace

void GearEnemyBullet::Describe(eng::Type<GearEnemyBullet>& type) {
  type.Field("isHorizontal", &GearEnemyBullet::isHorizontal)
      .Field("isNormal", &GearEnemyBullet::isNormal)
      .Field("aliveTime", &GearEnemyBullet::aliveTime)
      .Field("attackNum", &GearEnemyBullet::attackNum)
      .Field("moveSpeed", &GearEnemyBullet::moveSpeed);
}

void GearEnemyBullet::OnStart() {
  bornAt_ = world().time().time;
  eng::Vec3 s = transform().localScale();
  if (isHorizontal) {
    const float r = transform().rotation() * kDegToRad;
    const float facing = s.x < 0 ? -1.0f : 1.0f;
    direction_ = eng::Vec2(std::cos(r), std::sin(r)) * facing;
    return;
  }
  // The picture points right: turn it up or down and unmirror it, so it points along its way.
  direction_ = isNormal ? eng::Vec2(0, 1) : eng::Vec2(0, -1);
  transform().SetLocalRotation(isNormal ? kUpTurn : kDownTurn);
  s.x = std::fabs(s.x);
  transform().SetLocalScale(s);
}

void GearEnemyBullet::OnUpdate() {
  if (state_ != State::Flying) return;
  const float step = moveSpeed * static_cast<float>(world().time().deltaTime);
  transform().Translate(eng::Vec3(direction_ * step, 0));
  if (world().time().time - bornAt_ >= aliveTime) Explode();
}

void GearEnemyBullet::OnTriggerEnter(eng::Collider& other) { Touch(other.gameObject()); }
void GearEnemyBullet::OnCollisionEnter(const eng::Collision& c) {
  if (c.gameObject) Touch(*c.gameObject);
}

void GearEnemyBullet::Touch(eng::GameObject& other) {
  if (state_ != State::Flying) return;
  if (eng::ToLower(other.tag()) == "player") {
    if (auto* hero = other.GetComponent<BasePlayer>()) hero->BeAttack(attackNum);
    Explode();
  } else if (other.CompareTag("ground") || other.CompareTag("bulletWall")) {
    Explode();
  }
}

void GearEnemyBullet::Explode() {
  if (state_ == State::Burst) return;
  state_ = State::Burst;
  const eng::Vec3 p = transform().position();
  world().Service<eng::Pool>().Spawn(kHitPsPool, eng::Vec3(p.x, p.y, 0));
  world().Destroy(&gameObject());
}

}  // namespace game
