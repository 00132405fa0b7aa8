// The ledge bat: a look below, a bite, a death clip.
#include "enemies/critters/bat_enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "services/anim_flags.h"

namespace game {

namespace {
// Adapts the ground enemy's patrol and chase to a bat that sees only downwards and never flinches.
// AttackPlayer just raises the attack flag; the bite lands in Anim_Call_Attack, which then
// restores the walking pose. Death is split likewise: Anim_Die raises the die flag, and
// DeathClipOver, registered as the action "Die", runs the base death.
constexpr const char* kAttack = "is_attack";
}  // namespace

void BatEnemy::Describe(eng::Type<BatEnemy>& type) {
  type.Base<GroundEnemy>().Action("Die", &BatEnemy::DeathClipOver);
}

void BatEnemy::Pose(const char* flag) { RaiseOnly({kIsMove, kAttack, kIsDie}, flag); }

void BatEnemy::OnUpdate() {
  if (paused) {
    StopMoving();
    return;
  }
  PatrolOrChase();
}

eng::GameObject* BatEnemy::SearchPlayer() {
  const eng::Vec2 p = position2();
  // The box's top edge is the bat's own height: at (10, 200) with hatedDis 50 it covers x from -40
  // to 60 and y from 120 to 200.
  eng::Collider* found = eng::Physics2D::Of(world()).OverlapArea({p.x - hatedDis, p.y - kLookDown},
                                                                 {p.x + hatedDis, p.y}, eng::Layers::Mask({"player"}));
  return found ? &found->bodyObject() : nullptr;
}

void BatEnemy::AttackPlayer() {
  if (!isCanBeAttack || now() - startAttackTime <= attackRate) return;
  startAttackTime = now();
  Pose(kAttack);
}

void BatEnemy::Anim_Call_Attack() {
  // Checked again at the bite, as the target may have left since the attack began.
  if (CheckHitGameObj()) BaseEnemy::Attack();
  Pose(kIsMove);
}

void BatEnemy::Move() {
  BaseEnemy::Move();
  if (curMoveSpeed > 0) Pose(kIsMove);
}

void BatEnemy::Reinit() {
  BaseEnemy::Reinit();
  if (animator()) animator()->speed = 1;
  Pose(kIsMove);
}

void BatEnemy::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) {
  TakeHit(attNum, hitPoint, scaleX, pVector, {.flinches = false});
}

void BatEnemy::Anim_Die(int) { Pose(kIsDie); }

}  // namespace game
