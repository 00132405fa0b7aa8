// The volleys, the balls and the slowing floor.
#include "bosses/snakes/snake_attacks.h"

#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "mechanisms/hazards/contact_damage.h"
#include "player/base_player.h"
#include "services/angles.h"

#include <cmath>

namespace game {

namespace {
constexpr const char* kGroundName = "ground";  ///< The one object, by exact name, that bursts a ball.
}  // namespace

void BallSnake::Describe(eng::Type<BallSnake>& type) {
  type.Base<BaseSnake>().Field("bulletPreab", &BallSnake::bulletPreab).Field("firePos", &BallSnake::firePos);
}

// Each ball looks the hero up and aims anew, so a volley follows a hero who moves. The wait also
// comes after the last ball: two balls leave at 0 and 0.3 s, and the routine ends at about 0.6 s.
eng::Routine BallSnake::Volley(int balls) {
  for (int left = balls; left > 0; --left) {
    Throw();
    co_await eng::Seconds(kVolleyGapSeconds);
  }
}

void BallSnake::Throw() {
  auto* hero = world().FindObjectOfType<BasePlayer>();
  if (!hero) return;
  if (!firePos) {
    eng::log::Error("{}: a snake with no launch point", Path());
    return;
  }
  const eng::Vec3 p = hero->transform().position(), f = firePos->transform().position();
  const float dx = p.x - f.x, dy = p.y - f.y;
  const float d = std::sqrt(dx * dx + dy * dy);
  // The aim is a tilt between -90 and 90 degrees plus a side, because a ball flies along its right
  // or its left axis. For a hero 3 left and 4 up, d is 5 and asin(0.8) gives about 53, which is
  // negated to -53. The right axis then points right and down, so the left axis, chosen by side
  // -1, points left and up at him. At zero distance the tilt is 0, which avoids dividing by zero.
  float angle = d > 0 ? std::asin(dy / d) * kDegreesPerRadian : 0;
  if (dx < 0) angle = -angle;
  eng::GameObject* ball = world().Service<eng::Pool>().Spawn(bulletPreab.path);
  auto* flight = ball ? ball->GetComponent<SnakeBall>() : nullptr;
  if (!flight) {
    eng::log::Error("{}: the ball \"{}\" is no snake ball", Path(), bulletPreab.path);
    return;
  }
  ball->transform().SetPosition(f);
  ball->transform().SetLocalRotation(angle);
  // The launch passes a side that must match the sign rule of the tilt above, or the ball would
  // fly away from the hero. The cast drops the fraction of the damage: 12.7 is handed on as 12.
  flight->FlyToPos(dx > 0 ? 1 : -1, static_cast<int>(attackNum));
}

void FireSnakeEnemy::Describe(eng::Type<FireSnakeEnemy>& type) {
  type.Base<BallSnake>()
      .Action("Attack", &FireSnakeEnemy::Attack)
      .Action("FireburnBall", &FireSnakeEnemy::FireburnBall)
      .Routine("StartFireBurnBall", &FireSnakeEnemy::StartFireBurnBall);
}

// The volley runs as a routine because it waits between balls; FireburnBall throws a single ball
// without one.
void FireSnakeEnemy::Attack() { StartRoutine(StartFireBurnBall(), "StartFireBurnBall"); }

void IceSnakeEnemy::Describe(eng::Type<IceSnakeEnemy>& type) {
  type.Base<BallSnake>()
      .Action("Attack", &IceSnakeEnemy::Attack)
      .Action("FireIceBall", &IceSnakeEnemy::FireIceBall)
      .Routine("StartFireIceBall", &IceSnakeEnemy::StartFireIceBall);
}

void IceSnakeEnemy::Attack() { StartRoutine(StartFireIceBall(), "StartFireIceBall"); }

void SummonSnakeEnemy::Describe(eng::Type<SummonSnakeEnemy>& type) {
  type.Base<BaseSnake>()
      .Field("ssf", &SummonSnakeEnemy::ssf)
      .Field("ps", &SummonSnakeEnemy::ps)
      .Action("Attack", &SummonSnakeEnemy::Attack)
      .Action("CallSmallSnake", &SummonSnakeEnemy::CallSmallSnake);
}

// The particles are optional, but a missing floor is logged, since the attack then slows nobody.
void SummonSnakeEnemy::CallSmallSnake() {
  if (ps) ps->Play();
  if (ssf) {
    ssf->ShowSlowFloor();
  } else {
    eng::log::Error("{}: a summon snake with no floor to raise", Path());
  }
}

void SnakeBall::Describe(eng::Type<SnakeBall>& type) {
  type.Field("explodePrefab", &SnakeBall::explodePrefab)
      .Field("attackNum", &SnakeBall::attackNum)
      .Field("moveSpeed", &SnakeBall::moveSpeed)
      .Field("flyTime", &SnakeBall::flyTime)
      .Action("Explodestone", &SnakeBall::Explodestone);
}

// The start time must be set anew at launch, because OnUpdate measures the flight from it. With a
// stale value a ball could time out on its first update.
void SnakeBall::FlyToPos(int mv, int attNum) {
  moveVector = mv;
  attackNum = static_cast<float>(attNum);
  startTime = world().time().time;
}

void SnakeBall::OnUpdate() {
  // The step scales with the frame time: at speed 10 a frame of 0.02 s moves the ball 0.2 units.
  // With a flyTime of 4 it covers about 40 units before the timeout.
  const float step = static_cast<float>(moveSpeed * world().time().deltaTime);
  const eng::Vec2 axis = moveVector > 0 ? transform().right() : -transform().right();
  transform().Translate(eng::Vec3(axis * step, 0));
  if (world().time().time - startTime > flyTime) Explodestone();
}

// The hero is tested first and hurt before the ball goes. A collider that is neither his nor named
// exactly like the ground is flown through.
void SnakeBall::OnTriggerEnter(eng::Collider& other) {
  if (BasePlayer* hero = HurtPlayerIn(other)) {
    Hurt(*hero);
    Explodestone();
  } else if (other.gameObject().name() == kGroundName) {
    Explodestone();
  }
}

// The common end for a hit, the ground and the timeout. The blast is placed from the ball's
// position before the ball is destroyed; an empty path means no blast.
void SnakeBall::Explodestone() {
  if (!explodePrefab.path.empty())
    world().Service<eng::Templates>().Instantiate(explodePrefab.path, transform().position(), 0);
  world().Destroy(&gameObject());
}

void BurnBallBullet::Describe(eng::Type<BurnBallBullet>& type) { type.Base<SnakeBall>(); }

void BurnBallBullet::Hurt(BasePlayer& hero) { hero.BeBurnBallBulletHurt(attackNum); }

void IceBallBullet::Describe(eng::Type<IceBallBullet>& type) {
  type.Base<SnakeBall>().Field("frozenTime", &IceBallBullet::frozenTime);
}

void IceBallBullet::Hurt(BasePlayer& hero) { hero.BeIceBallBulletHurt(attackNum, frozenTime); }

void SummonSnakeFloor::Describe(eng::Type<SummonSnakeFloor>& type) {
  type.Field("isBeSlow", &SummonSnakeFloor::isBeSlow)
      .Field("moveTime", &SummonSnakeFloor::moveTime)
      .Field("upPos", &SummonSnakeFloor::upPos)
      .Field("downPos", &SummonSnakeFloor::downPos)
      .Field("randomPosx", &SummonSnakeFloor::randomPosx)
      .Action("ShowSlowFloor", &SummonSnakeFloor::ShowSlowFloor)
      .Action("DelaySafe", &SummonSnakeFloor::DelaySafe)
      .Action("HideSlowFloor", &SummonSnakeFloor::HideSlowFloor);
}

// One full cycle is rise, stay, sink: with a moveTime of 1 that is 1 + 3 + 1 = 5 s. The floor
// jumps to its sunk height at the new x first, so the rise starts from the bottom.
void SummonSnakeFloor::ShowSlowFloor() {
  const float x = world().random().Range(randomPosx.x, randomPosx.y);
  transform().SetLocalPosition(eng::Vec3(x, downPos, 0));
  // A move still running from an earlier cycle would drive the same y against the new one.
  move_.Kill();
  // The callback holds a handle and tests it, because the floor may be gone by the time the move
  // completes.
  const eng::Ref<SummonSnakeFloor> self(this);
  move_ = world().scheduler().LocalMoveY(gameObject(), upPos, moveTime).OnComplete([self] {
    if (self) self->DelaySafe();
  });
}

void SummonSnakeFloor::DelaySafe() {
  const eng::Ref<SummonSnakeFloor> self(this);
  world().scheduler().DelayedCall(*this, kUpSeconds, [self] {
    if (self) self->HideSlowFloor();
  });
}

// Sinking has no follow-up: the floor stays at downPos until the next ShowSlowFloor.
void SummonSnakeFloor::HideSlowFloor() {
  move_.Kill();
  move_ = world().scheduler().LocalMoveY(gameObject(), downPos, moveTime);
}

void SummonSnakeFloor::OnTriggerStay(eng::Collider& other) {
  if (!isBeSlow) return;
  if (BasePlayer* hero = HurtPlayerIn(other)) hero->slowVelocity = kSlowFactor;
}

// Leaving restores full speed without looking at isBeSlow, so a hero slowed before the flag was
// switched off still gets his speed back.
void SummonSnakeFloor::OnTriggerExit(eng::Collider& other) {
  if (BasePlayer* hero = HurtPlayerIn(other)) hero->slowVelocity = 1;
}

}  // namespace game
