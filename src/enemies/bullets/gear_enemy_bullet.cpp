// The mechanism guns' and the bee's bullet: straight flight, a touch, a burst.
#include "enemies/bullets/gear_enemy_bullet.h"

#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "player/base_player.h"
#include "player/i_be_attatck.h"


namespace game {

namespace {
// Moves a bullet by hand each frame along one of four axis directions fixed in OnStart, until a
// touch or its age ends it. Trigger and collision contacts both go to Touch, which picks who is
// hurt, and Touch and OnUpdate both finish in Explode. The Burst state set there turns away
// contacts and updates that still arrive afterwards.
constexpr float kUpTurn = 90, kDownTurn = -90;  ///< Degrees that point a vertical bullet along its way.
}  // namespace

void GearEnemyBullet::Describe(eng::Type<GearEnemyBullet>& type) {
  type.Field("isHorizontal", &GearEnemyBullet::isHorizontal)
      .Field("isNormal", &GearEnemyBullet::isNormal)
      .Field("aliveTime", &GearEnemyBullet::aliveTime)
      .Field("attackNum", &GearEnemyBullet::attackNum)
      .Field("moveSpeed", &GearEnemyBullet::moveSpeed);
}

// The picture points left: a right-flying bullet is mirrored, a vertical one mirrored and turned
// up or down.
void GearEnemyBullet::OnStart() {
  bornAt_ = world().time().time;
  eng::Vec3 s = transform().localScale();
  if (isHorizontal) {
    direction_ = isNormal ? eng::Vec2(1, 0) : eng::Vec2(-1, 0);
    if (isNormal) s.x = -s.x;
  } else {
    direction_ = isNormal ? eng::Vec2(0, 1) : eng::Vec2(0, -1);
    // Mirrored, the picture points right; from there +90 degrees turns it up and -90 down.
    s.x = -s.x;
    transform().SetLocalRotation(isNormal ? kUpTurn : kDownTurn);
  }
  transform().SetLocalScale(s);
}

void GearEnemyBullet::OnUpdate() {
  if (state_ != State::Flying) return;
  // At 120 units a second, a frame of 0.02 s gives a step of 2.4 units.
  const float step = moveSpeed * static_cast<float>(world().time().deltaTime);
  transform().SetPosition(transform().position() + eng::Vec3(direction_ * step, 0));
  if (world().time().time - bornAt_ > aliveTime) Explode();
}

void GearEnemyBullet::OnTriggerEnter(eng::Collider& other) { Touch(other.gameObject()); }
void GearEnemyBullet::OnCollisionEnter(const eng::Collision& c) {
  if (c.gameObject) Touch(*c.gameObject);
}

void GearEnemyBullet::Touch(eng::GameObject& other) {
  if (state_ != State::Flying) return;
  // The tag matches in either case, "Player" or "player". An object so tagged but without a
  // BasePlayer still bursts the bullet, only unhurt.
  if (eng::ToLower(other.tag()) == "player") {
    if (auto* hero = other.GetComponent<BasePlayer>()) hero->BeAttack(attackNum);
    Explode();
  } else if (other.name() == kAllyName) {
    if (auto* ally = other.GetComponent<IBeAttatck>()) ally->BeAttack(attackNum);
    Explode();
  } else if (other.CompareTag("ground") || other.CompareTag("bulletWall")) {
    Explode();
  }
}

void GearEnemyBullet::Explode() {
  if (state_ == State::Burst) return;
  // Set before the spawn and the destroy, so two contacts in one frame hurt once and leave one
  // burst.
  state_ = State::Burst;
  const eng::Vec3 p = transform().position();
  world().Service<eng::Pool>().Spawn(kHitPsPool, eng::Vec3(p.x, p.y, 0));
  world().Destroy(&gameObject());
}

}  // namespace game
