// The gunners' shared body: clips by name, one shot per shooting clip.
#include "enemies/gunners/gunner_enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"

namespace game {

namespace {
constexpr const char* kMoveState = "move";
constexpr const char* kAttackState = "attack";
constexpr const char* kReadyState = "ready_attack";
}  // namespace

void GunnerEnemy::Describe(eng::Type<GunnerEnemy>& type) {
  type.Base<GroundEnemy>()
      .Field("bulletTemplate", &GunnerEnemy::bulletTemplate)
      .Field("fireEffect", &GunnerEnemy::fireEffect)
      .Field("effectPos", &GunnerEnemy::effectPos)
      .Field("fireDis", &GunnerEnemy::fireDis)
      .Action("FireAnimOver", &GunnerEnemy::FireAnimOver);
}

void GunnerEnemy::Play(const char* state) {
  if (animator()) animator()->Play(state);
}

void GunnerEnemy::Reinit() {
  BaseEnemy::Reinit();
  if (animator()) animator()->speed = 1;
  Play(kMoveState);
}

void GunnerEnemy::OnUpdate() {
  if (paused) {
    StopMoving();
    return;
  }
  if (!alive()) {
    if (!startDie) Anim_Die(0);
    return;
  }
  if (is_radomMove)
    RandomMove();
  else
    BaseEnemy::OnUpdate();
}

void GunnerEnemy::AttackPlayer() {
  if (!isCanBeAttack || now() - startAttackTime <= attackRate) return;
  startAttackTime = now();
  Play(kAttackState);  // a clip already running is not restarted: one shot per clip
}

void GunnerEnemy::Move() {
  BaseEnemy::Move();
  if (curMoveSpeed > 0) Play(kMoveState);
}

void GunnerEnemy::RandomMove() {
  Play(kMoveState);
  BaseEnemy::RandomMove();
}

void GunnerEnemy::Anim_Call_Attack() {
  FireGodBullet(bulletTemplate, fireDis);
  FlashMuzzle(fireEffect, effectPos);
}

void GunnerEnemy::FireAnimOver() { Play(kReadyState); }

void GunnerEnemy::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) {
  TakeHit(attNum, hitPoint, scaleX, pVector, {});
}

void RegisterGunners() {
  eng::Register<GunnerEnemy>();
  eng::Register<FemalePoliceEnemy>();
  eng::Register<MercenaryEnemy>();
  eng::Register<MercenaryEnemy2>();
  eng::Register<MercenaryEnemy3>();
}

}  // namespace game
