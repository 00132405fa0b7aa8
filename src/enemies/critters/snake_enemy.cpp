// The snake: a walker's life with a spit for a blow.
#include "enemies/critters/snake_enemy.h"

#include "enemies/critters/snake_bullet.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "services/anim_flags.h"

namespace game {

namespace {
// Drives a ground walker whose blow is a thrown object. OnUpdate patrols or chases; AttackPlayer
// only starts the attack pose, and Anim_Call_Attack later makes the spit and launches it. Pose
// keeps one of the four animator flags raised at a time.
constexpr const char* kAttack = "is_attack";
constexpr const char* kStop = "is_stop";
}  // namespace

void SnakeEnemy::Describe(eng::Type<SnakeEnemy>& type) {
  type.Base<GroundEnemy>()
      .Field("bulletTemplate", &SnakeEnemy::bulletTemplate)
      .Field("throwForce", &SnakeEnemy::throwForce);
}

void SnakeEnemy::Pose(const char* flag) { RaiseOnly({kIsMove, kAttack, kStop, kIsDie}, flag); }

void SnakeEnemy::OnUpdate() {
  if (paused) {
    StopMoving();
    return;
  }
  PatrolOrChase();
}

void SnakeEnemy::AttackPlayer() {
  // The wait must be exceeded, not just reached: with attackRate 2 and a start at 10 s, 12 s is
  // still refused.
  if (!isCanBeAttack || now() - startAttackTime <= attackRate) return;
  startAttackTime = now();
  Pose(kAttack);
}

void SnakeEnemy::Move() {
  BaseEnemy::Move();
  // At zero speed the current pose stays, so a standing snake is not put back into its slither.
  if (curMoveSpeed > 0) Pose(kIsMove);
}

void SnakeEnemy::Reinit() {
  BaseEnemy::Reinit();
  if (animator()) animator()->speed = 1;
  Pose(kIsMove);
}

void SnakeEnemy::Anim_Call_Attack() {
  if (paused) return;
  eng::GameObject* spit = Fresh(bulletTemplate, reachStart());
  if (!spit) return;
  if (auto* b = spit->GetComponent<SnakeBullet>()) b->attackNum = attackNum;
  const float facing = transform().localScale().x;
  // The sign of the snake's x scale aims the throw: scale -1 and throwForce 100 give (-100, 100),
  // up and to the left.
  if (auto* rb = spit->GetComponent<eng::Rigidbody2D>()) rb->SetVelocity({facing * throwForce, throwForce});
  const eng::Vec3 own = spit->transform().localScale();
  spit->transform().SetLocalScale({facing, own.y, 0});
}

void SnakeEnemy::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) {
  TakeHit(attNum, hitPoint, scaleX, pVector, {.flinches = false});
}

}  // namespace game
