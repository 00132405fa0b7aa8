// The frame of every ground shooter (the soldiers and the gunners): held while paused, dying at 0
// health, its own patrol or the base's chase, a rebirth into the walking clip, the walker's hit,
// and a shot of a fresh bullet with the muzzle flash on the clip's striking frame.
//
// A kind says how it shows walking and when it shoots; its numbers and looks are on its template.
#pragma once

#include "enemies/shared/ground_enemy.h"

namespace game {

class ShooterEnemy : public GroundEnemy {
 public:
  static void Describe(eng::Type<ShooterEnemy>& type);

  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;
  /// Walks like the base and shows it while moving.
  void Move() override;
  void Reinit() override;
  /// The shooting clip's striking frame: the shot.
  void Anim_Call_Attack() override { Shoot(); }

  eng::TemplatePath bulletTemplate;  ///< A GodEnemyBullet, copied fresh for every shot.
  // Described only by the kinds that have a muzzle flash (DescribeMuzzle); unset it shows nothing.
  eng::TemplatePath fireEffect;         ///< The muzzle flash.
  eng::Ref<eng::GameObject> effectPos;  ///< The muzzle.

 protected:
  template <class T>
  static void DescribeMuzzle(eng::Type<T>& type) {
    type.Field("fireEffect", &ShooterEnemy::fireEffect).Field("effectPos", &ShooterEnemy::effectPos);
  }

  /// The walking clip.
  virtual void ShowWalking() = 0;
  /// The patrol of the own frame: shows walking and patrols like the base.
  virtual void Patrol();
  /// A bullet, `range` > 0 replacing its own, and the muzzle flash.
  void Shoot(float range = 0);

  // The base's start walks before the template has reborn it: a shooter starts from its rebirth.
  void OnStart() override { Reinit(); }
  void OnUpdate() override;
};

}  // namespace game
