// The bee: bobbing flight, dropped bullets, and one death.
#include "enemies/flyers/bee.h"

#include "enemies/bullets/gear_enemy_bullet.h"
#include "enemies/flyers/flight.h"
#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "services/anim_flags.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Flies a bee to one die point while a chain of tweens bobs it and a timer drops bullets. OnStart
// picks the point, spreads the firing rate and starts the bob. A bee ends in one of two ways:
// OnUpdate destroys it on arrival, or Die sends it to the pool. Both set gone_ and kill the tweens
// on the object first, because the bob's callback holds a bare pointer to the bee.
constexpr float kRateSpread = 1;            ///< Seconds either way of attackRate.
constexpr float kBobLeast = 20, kBobMost = 50;  ///< Units of one bob.
constexpr double kBobSeconds = 1;
constexpr float kBulletScale = 0.5f;
constexpr float kBulletLife = 3;            ///< Seconds.
constexpr float kBulletSpeed = 120;         ///< Units per second, falling.
constexpr float kLookDown = 1000;           ///< Units.
}  // namespace

void Bee::Describe(eng::Type<Bee>& type) {
  type.Implements<IEnemy>();
  type.Base<GamePause>()
      .Field("curHp", &Bee::curHp)
      .Field("attackNum", &Bee::attackNum)
      .Field("attackRate", &Bee::attackRate)
      .Field("moveSpeed", &Bee::moveSpeed)
      .Field("fastMoveSpeed", &Bee::fastMoveSpeed)
      .Field("diePosLeft", &Bee::diePosLeft)
      .Field("diePosRight", &Bee::diePosRight)
      .Field("bullet", &Bee::bullet)
      .Field("bloodPs", &Bee::bloodPs)
      .Field("dieEffectPs", &Bee::dieEffectPs);
}

void Bee::OnStart() {
  animator.Reset(gameObject().GetComponent<eng::Animator>());
  // The clock starts now, so the first bullet waits a full interval; an attackRate of 2 becomes
  // something from 1 to 3 seconds.
  startAttackTime = world().time().time;
  auto& random = world().random();
  attackRate = random.Range(attackRate - kRateSpread, attackRate + kRateSpread);
  diePos = random.Range(0.0f, 1.0f) > 0.5f ? diePosLeft : diePosRight;
  if (animator) {
    animator->SetBool("is_fly", true);
    animator->SetBool(kIsDie, false);
    animator->SetBool("is_rest", false);
  }
  Bob(true);
}

// Each finished bob starts the opposite one with a new random length. Down 30 and then up 45
// leaves the bee 15 units higher, so its height wanders.
void Bee::Bob(bool down) {
  const float by = world().random().Range(kBobLeast, kBobMost);
  const float y = transform().localPosition().y + (down ? -by : by);
  bob_ = world()
             .scheduler()
             .LocalMoveY(gameObject(), y, kBobSeconds)
             .SetTarget(&gameObject())
             .OnComplete([this, down] { Bob(!down); });
}

void Bee::OnUpdate() {
  if (paused || gone_) return;
  const double now = world().time().time;
  if (now - startAttackTime > attackRate) {
    CheckInPlayerUp();
    FireBullet();
  }
  // Without a die point the bee stays where it is, still bobbing and firing.
  if (!diePos) return;
  const eng::Vec3 here = transform().position(), goal = diePos->transform().position();
  // Only x counts, since the bob keeps changing the height: at x 95 with the goal at 104, the gap
  // of 9 is under kArrival and the flight ends.
  if (std::fabs(here.x - goal.x) < kArrival) {
    gone_ = true;
    world().scheduler().KillTarget(&gameObject());
    world().Destroy(&gameObject());
    return;
  }
  FaceToward(transform(), goal.x);
  // Straight toward the die point; the bob drives the height.
  StepToward(transform(), {goal.x, goal.y}, moveSpeed, world().time().deltaTime);
}

bool Bee::CheckInPlayerUp() {
  const eng::Vec3 p = transform().position();
  // The mask holds just the player layer, so ground between the two does not hide the hero.
  const eng::RaycastHit2D hit =
      eng::Physics2D::Of(world()).Linecast({p.x, p.y}, {p.x, p.y - kLookDown}, eng::Layers::Mask({"player"}));
  return hit && hit.gameObject->tag() == "player";
}

void Bee::FireBullet() {
  // Reset before the bullet is made, so a missing template is tried again after a full interval
  // and not on every frame.
  startAttackTime = world().time().time;
  eng::GameObject* shot = Fresh(bullet);
  if (!shot) return;
  shot->transform().SetLocalScale(eng::Vec3(kBulletScale, kBulletScale, kBulletScale));
  if (auto* b = shot->GetComponent<GearEnemyBullet>()) {
    b->isHorizontal = false;
    b->isNormal = false;
    b->aliveTime = kBulletLife;
    b->attackNum = attackNum;
    b->moveSpeed = kBulletSpeed;
  }
  // Activated last, so a bullet that was created inactive wakes with the values above already set.
  shot->SetActive(true);
}

eng::GameObject* Bee::Fresh(const eng::TemplatePath& what) {
  if (what.empty()) return nullptr;
  const eng::Vec3 p = transform().position();
  return world().Service<eng::Templates>().Instantiate(what.path, eng::Vec3(p.x, p.y, 0), 0);
}

void Bee::BeAttack(float attNum, eng::Vec2, float, int) { Hurt(attNum); }
void Bee::BeBomb(float attNum) { Hurt(attNum); }

void Bee::Hurt(float attNum) {
  if (startDie) return;  // dying already: no second effect, no second despawn
  curHp -= attNum;
  Fresh(bloodPs);
  if (curHp <= 0) {
    startDie = true;
    Die(0);
  }
}

void Bee::Die(int) {
  if (gone_) return;
  // Set here as well as on arrival, so whichever end comes first shuts out the other; startDie
  // makes Hurt ignore later blows even when Die is called directly.
  gone_ = true;
  startDie = true;
  Fresh(dieEffectPs);
  world().scheduler().KillTarget(&gameObject());
  world().Service<eng::Pool>().Despawn(&gameObject());
}

}  // namespace game
