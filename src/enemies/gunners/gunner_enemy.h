// The police and mercenary gunners: they walk, patrol and chase like every ground enemy and,
// with the hero on their reach line, play a shooting clip whose striking frame fires one bullet
// of their own range, with a muzzle flash. They play their clips by state name.
//
// A kind is a short declaration below with its range; its numbers and looks are on its template.
#pragma once

#include "enemies/shared/shooter_enemy.h"

namespace game {

class GunnerEnemy : public ShooterEnemy {
 public:
  static void Describe(eng::Type<GunnerEnemy>& type);

  /// The shooting clip's striking frame: the shot, to the kind's range.
  void Anim_Call_Attack() override { Shoot(fireDis); }
  /// The end of the shooting clip.
  void FireAnimOver();

  float fireDis = 0;  ///< The bullet's range, units.

 protected:
  explicit GunnerEnemy(float range) : fireDis(range) {}
  void AttackPlayer() override;
  /// The base's patrol too shows walking.
  void RandomMove() override { Patrol(); }
  void ShowWalking() override { Play(kMoveState); }

 private:
  static constexpr const char* kMoveState = "move";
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
