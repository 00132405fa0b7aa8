// The police and mercenary gunners: they walk, patrol and chase like every ground enemy and,
// with the hero on their reach line, play a shooting clip whose striking frame fires one bullet
// of their own range, with a muzzle flash. They play their clips by state name.
//
// A kind is a short declaration below with its range; its numbers and looks are on its template.
#pragma once

#include "enemies/shared/ground_enemy.h"

namespace game {

class GunnerEnemy : public GroundEnemy {
 public:
  static void Describe(eng::Type<GunnerEnemy>& type);

  void Attack() override { BaseEnemy::Attack(); }
  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;
  void Move() override;
  void Reinit() override;
  /// The shooting clip's striking frame: the shot.
  void Anim_Call_Attack() override;
  /// The end of the shooting clip.
  void FireAnimOver();

  eng::TemplatePath bulletTemplate;  ///< A GodEnemyBullet, copied fresh for every shot.
  eng::TemplatePath fireEffect;      ///< The muzzle flash.
  eng::Ref<eng::GameObject> effectPos;  ///< The muzzle.
  float fireDis = 0;                 ///< The bullet's range, units.

 protected:
  explicit GunnerEnemy(float range) : fireDis(range) {}
  void OnStart() override { Reinit(); }
  void OnUpdate() override;
  void AttackPlayer() override;
  void RandomMove() override;
  void Anim_Die(int pVector) override { BaseEnemy::Anim_Die(pVector); }

 private:
  void Play(const char* state);
};

/// A policewoman with a pistol.
class FemalePoliceEnemy final : public GunnerEnemy {
 public:
  static constexpr float kRange = 60;
  static void Describe(eng::Type<FemalePoliceEnemy>& type) { type.Base<GunnerEnemy>(); }
  FemalePoliceEnemy() : GunnerEnemy(kRange) {}
};

/// A mercenary with a rifle.
class MercenaryEnemy final : public GunnerEnemy {
 public:
  static constexpr float kRange = 70;
  static void Describe(eng::Type<MercenaryEnemy>& type) { type.Base<GunnerEnemy>(); }
  MercenaryEnemy() : GunnerEnemy(kRange) {}
};

/// A mercenary with a carbine.
class MercenaryEnemy2 final : public GunnerEnemy {
 public:
  static constexpr float kRange = 60;
  static void Describe(eng::Type<MercenaryEnemy2>& type) { type.Base<GunnerEnemy>(); }
  MercenaryEnemy2() : GunnerEnemy(kRange) {}
};

/// A mercenary officer with a long rifle.
class MercenaryEnemy3 final : public GunnerEnemy {
 public:
  static constexpr float kRange = 70;
  static void Describe(eng::Type<MercenaryEnemy3>& type) { type.Base<GunnerEnemy>(); }
  MercenaryEnemy3() : GunnerEnemy(kRange) {}
};

void RegisterGunners();

}  // namespace game
