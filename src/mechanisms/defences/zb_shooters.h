// The defence blocks that shoot: the bow (straight arrows) and the sling (stones in an arc), each
// attacking while its detection line finds something and releasing its projectile from an event
// of its attack clip; and the projectiles, spawned from the object pool and returned to it. An
// arrow hurts what is tagged "Enemy"; a stone bursts on every contact and hurts nothing.
#pragma once

#include "engine/core/resources.h"
#include "mechanisms/defences/zb_block.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class zbArrow : public eng::Component, public IArrow {
 public:
  static constexpr float kFallOutY = -120;  ///< Below this world y it goes back to the pool.
  static void Describe(eng::Type<zbArrow>& type);

  virtual void Fire(float direction, bool changeAngle);
  void OnRecycle() override;
  void SetStregth(int value) { Stregth = value; }
  void OnCollisionEnter(const eng::Collision& collision) override;

  int Stregth = 1;
  float MovingSpeed = 1;
  std::string PoolName;  ///< Its own pool template, read by the shooters.

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;
  virtual void OnHit(eng::GameObject& other);
  eng::Ref<eng::Rigidbody2D> rig;
};

class zbStone final : public zbArrow, public IArrowExplode {
 public:
  static void Describe(eng::Type<zbStone>& type);

  void Explode(eng::GameObject* targetObject) override;
  void Reset();
  /// The end of the burst clip.
  void RecycleThis();

 protected:
  void OnCreate() override;
  void OnHit(eng::GameObject& other) override;

 private:
  eng::Ref<eng::Animator> stoneAnimator_;
};

class zbBow : public zbBlock, public IAttackable {
 public:
  static void Describe(eng::Type<zbBow>& type);

  void Attack() override { zbBlock::Attack(); }
  void Reset() override;
  /// The attack clip's release: one arrow from the pool at `ArrowEntryPoint`.
  void GenerateArrow();
  void StopAttack();
  void HideWeaponPreImage();
  void ShowWeaponPreImage();

  eng::TemplatePath arrowObj;  ///< Carries a zbArrow; its PoolName names the pool.
  eng::Ref<eng::GameObject> ArrowEntryPoint;
  eng::Ref<eng::SpriteRenderer> pre_img;  ///< The arrow drawn on the bow while it waits.

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;
  std::string ArrowPoolName;

 private:
  void Die();
};

class zbSling final : public zbBlock, public IAttackable {
 public:
  static constexpr double kDeathFadeSeconds = 3;
  static void Describe(eng::Type<zbSling>& type);

  void Attack() override { zbBlock::Attack(); }
  void Reset() override;
  void TakeDamage(int damageTaken) override;
  /// The attack clip's release: a stone from the pool (or a new one) thrown up and away.
  void OnAttack();

  bool OverRideAttack = false;  ///< Attacks with nothing in sight.
  eng::TemplatePath arrowObj;
  eng::Ref<eng::GameObject> ArrowEntryPoint;
  float stoneThrowForce = 10;

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  void Die() { TakeDamage(1); }
  std::string ArrowPoolName;
};

/// The pool template name a projectile template declares.
std::string ProjectilePoolName(eng::World& world, const eng::TemplatePath& projectile);

}  // namespace game
