// A robot minion of the laboratory: dormant (no collider, no animation, kinematic) until woken,
// then it walks to the hero, shoots a pooled bullet sideways in reach and, at its launch rate,
// throws a blue bomb with frogs or bombs, fewer of them once it is hurt below `changeHp`.
#pragma once

#include "enemies/shared/ground_enemy.h"
#include "engine/core/resources.h"

namespace game {

class RebotBossEnemy final : public GroundEnemy {
 public:
  static constexpr const char* kBulletPool = "rebotBullet";

  static void Describe(eng::Type<RebotBossEnemy>& type);

  void ActivedRebot();
  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;
  void Attack() override {}
  void Move() override;
  void Reinit() override;
  void Anim_Call_Attack() override;
  void Anim_Call_FireUp();
  void Anim_Call_FireOver();
  void BulletSigleGenerator();

  float fireUpRate = 0;
  bool isActiveRebot = false;
  int minForgNum = 1, maxForgNum = 2;
  int minBombNum = 1, maxBombNum = 2;
  float minPowerY = 0, maxPowerY = 0, minPowerX = 0, maxPowerX = 0;
  float changeHp = 500;
  eng::TemplatePath smallBuleBombPreafab;
  eng::Ref<eng::GameObject> fireUpPos;
  float fireDis = 200;
  double startFireUpTime = 0;

 protected:
  void OnCreate() override;
  void OnStart() override {}  // dormant: no first walk
  void OnUpdate() override;
  void AttackPlayer() override;
  void Anim_Die(int pVector) override { BaseEnemy::Anim_Die(pVector); }
  void RandomMove() override;

 private:
  void Raise(const char* flag);
  void Frogs(int n);
  void Bombs(int n);

  eng::Ref<eng::Collider> coll;
};

}  // namespace game
