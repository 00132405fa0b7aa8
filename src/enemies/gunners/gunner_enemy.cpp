// The gunners' own steps: clips by name, one shot per shooting clip.
#include "enemies/gunners/gunner_enemy.h"

#include "engine/animation/animator.h"

namespace game {

namespace {
constexpr const char* kAttackState = "attack";
constexpr const char* kReadyState = "ready_attack";
}  // namespace

void GunnerEnemy::Describe(eng::Type<GunnerEnemy>& type) {
  DescribeMuzzle(type.Base<ShooterEnemy>());
  type.Field("fireDis", &GunnerEnemy::fireDis).Action("FireAnimOver", &GunnerEnemy::FireAnimOver);
}

void GunnerEnemy::Play(const char* state) {
  if (animator()) animator()->Play(state);
}

void GunnerEnemy::AttackPlayer() {
  if (!isCanBeAttack || now() - startAttackTime <= attackRate) return;
  startAttackTime = now();
  Play(kAttackState);  // a clip already running is not restarted: one shot per clip
}

void GunnerEnemy::FireAnimOver() { Play(kReadyState); }

void RegisterGunners() {
  eng::Register<GunnerEnemy>();
  eng::Register<FemalePoliceEnemy>();
  eng::Register<MercenaryEnemy>();
  eng::Register<MercenaryEnemy2>();
  eng::Register<MercenaryEnemy3>();
}

}  // namespace game
