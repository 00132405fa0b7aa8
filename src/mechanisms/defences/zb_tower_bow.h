// The defence blocks' bow tower: a block that lists the targets inside its range trigger in the
// order they came and turns its bow toward the first of them; the bow's arrows fly along their
// own up direction.
#pragma once

#include "mechanisms/defences/zb_shooters.h"
#include "services/angles.h"

#include <vector>

namespace game {

class zbBowFollow;

class zbTowerBow final : public zbBlock, public IRador {
 public:
  static void Describe(eng::Type<zbTowerBow>& type);

  void AddEnemyInRange(eng::GameObject& gameobj) override;
  void RemoveEnemyInRange(eng::GameObject& gameobj) override;
  void Reset() override;
  void TakeDamage(int damageTaken) override;

  std::vector<eng::Ref<eng::GameObject>> Enemies;  ///< In the order they entered.
  eng::Ref<zbBowFollow> Bow;
  eng::Ref<eng::SpriteRenderer> rador;  ///< The range picture, hidden.

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  void Die() { TakeDamage(1); }
};

/// The range trigger, a child of the tower.
class zbRador final : public eng::Component {
 public:
  static void Describe(eng::Type<zbRador>& type);
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  bool forPlayer = true;  ///< Serves the player's side: reports what is tagged "Enemy".

 protected:
  void OnCreate() override;

 private:
  bool Reports(const eng::GameObject& o) const;
  IRador* container_ = nullptr;
  eng::Ref<eng::Component> containerRef_;
};

class zbBowFollow final : public zbBow {
 public:
  static void Describe(eng::Type<zbBowFollow>& type);

  void AttackOnObject(eng::GameObject& obj);
  void CancelAttack();
  /// One angled arrow along the bow's turn.
  void Attack() override;

  float MovingSpeed = 4;  ///< Given to its arrows: units a physics step.
  eng::GameObject* aimedAt() const { return currentObj_.get(); }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::Ref<eng::GameObject> currentObj_;
};

class zbArrow_WithAngle final : public zbArrow {
 public:
  enum class FireMode { YOnly = 0, TowardsDirection = 1 };
  static constexpr float kReturnLocalY = 240;  ///< At this local y or above it goes back to the pool.
  static void Describe(eng::Type<zbArrow_WithAngle>& type);

  void Fire(float direction, bool changeAngle) override;
  virtual void FireFreely();

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  eng::Ref<eng::GameObject> WeaponRootSlot_;
  bool isAttacking_ = false;
  FireMode fireMode_ = FireMode::YOnly;
};

}  // namespace game
