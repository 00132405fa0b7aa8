// The small frog: flung, landed, then a small biter.
#include "enemies/frogs/small_forg_enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "services/angles.h"
#include "services/anim_flags.h"

#include <cmath>

namespace game {

namespace {
// Flings the frog with two random impulses on every Reinit, then lets the animator's current state
// name decide what an update may do. In the "threw" state only the collider's trigger flag is kept
// up; the first ground contact plays "stop", after which updates can patrol or chase. A bite
// starts in AttackPlayer and lands in Anim_Call_Attack.
constexpr const char* kAttack = "is_attack";
constexpr const char* kStop = "is_stop";
constexpr const char* kThrewState = "threw";
constexpr const char* kAttackState = "attack";
constexpr const char* kStopState = "stop";
}  // namespace

void SmallForgEnemy::Describe(eng::Type<SmallForgEnemy>& type) {
  type.Base<GroundEnemy>()
      .Field("minPowerY", &SmallForgEnemy::minPowerY)
      .Field("maxPowerY", &SmallForgEnemy::maxPowerY)
      .Field("minPowerX", &SmallForgEnemy::minPowerX)
      .Field("maxPowerX", &SmallForgEnemy::maxPowerX)
      .Action("BeAutoDie", &SmallForgEnemy::BeAutoDie);
}

void SmallForgEnemy::Pose(const char* flag) { RaiseOnly({kIsMove, kAttack, kStop, kIsDie}, flag); }

void SmallForgEnemy::Reinit() {
  BaseEnemy::Reinit();
  if (animator()) animator()->speed = 1;
  if (auto* rb = body()) {
    auto& random = world().random();
    const float r = transform().rotation() * kRadiansPerDegree;
    // Rotation 0 gives (0, 1), 90 degrees gives (-1, 0). The second impulse ignores the rotation
    // and runs along world x. The bounds must be set before Reinit, as all zeros launch nothing.
    const eng::Vec2 up{-std::sin(r), std::cos(r)};  // the body's own up
    rb->AddImpulse(up * random.Range(minPowerY, maxPowerY));
    rb->AddImpulse({random.Range(minPowerX, maxPowerX), 0});
  }
  isGround = false;
  coll.Reset(gameObject().GetComponent<eng::Collider>());
}

void SmallForgEnemy::OnCollisionEnter(const eng::Collision& c) {
  // Only the first landing after a reset counts; later contacts would otherwise cut a hop or bite
  // short with the stop pose.
  if (isGround || !c.gameObject || c.gameObject->tag() != "ground") return;
  isGround = true;
  if (animator()) animator()->Play(kStopState);
  Pose(kStop);
}

void SmallForgEnemy::OnUpdate() {
  if (HeldOrDying()) return;
  // Set before the state checks, so the collider turns solid again while still in "threw", once
  // the upward speed is 20 or less.
  if (coll && body()) coll->isTrigger = body()->velocity().y > kPassUpSpeed;
  if (InState(kThrewState)) return;  // no steering in the air
  if (InState(kAttackState)) {
    StopMoving();
    return;
  }
  if (is_radomMove) {
    BaseEnemy::RandomMove();
    Pose(kIsMove);
  } else {
    BaseEnemy::OnUpdate();
  }
}

void SmallForgEnemy::AttackPlayer() {
  if (!isCanBeAttack || now() - startAttackTime <= attackRate) return;
  startAttackTime = now();
  Pose(kAttack);
}

void SmallForgEnemy::Anim_Call_Attack() {
  // Reach is tested again at the bite itself, so a hero who has stepped out since the clip began
  // is spared.
  if (CheckHitGameObj()) Attack();
  Pose(kStop);
}

void SmallForgEnemy::Move() {
  BaseEnemy::Move();
  // At speed 0 the pose is left as it was.
  if (curMoveSpeed > 0) Pose(kIsMove);
}

void SmallForgEnemy::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) {
  TakeHit(attNum, hitPoint, scaleX, pVector, {.blood = HitBlood::Fresh});
}

}  // namespace game
