// The defence blocks: a family of buildable blocks and their projectiles that acts only where a
// scene places it (no code builds, places or prices one). Its own tags "Enemy", "Player",
// "Block_Air", "Border" and "WeaponSlot", and its layer "Enemy", are compared exactly, beside the
// game's "player" and "ground". `zbBlock` is the base of every block: health with a bar, a hit
// effect, death with a fade, a detection line, and the return to the object pool.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"

#include <string>
#include <vector>

namespace eng {
class Animator;
class SpriteRenderer;
namespace ui {
class Image;
}
}  // namespace eng

namespace game {

class IBlock {
 public:
  virtual ~IBlock() = default;
  virtual void Reset() = 0;
  virtual void LevelUp() = 0;
  virtual void OnRecycle() = 0;
};
template <class T>
class IDamageable {
 public:
  virtual ~IDamageable() = default;
  virtual void TakeDamage(T damageTaken) = 0;
};
class IHealth {
 public:
  virtual ~IHealth() = default;
  virtual int GetCurrentHealth() = 0;
};
class IAttackable {
 public:
  virtual ~IAttackable() = default;
  virtual void Attack() = 0;
};
class IRador {
 public:
  virtual ~IRador() = default;
  virtual void AddEnemyInRange(eng::GameObject& gameobj) = 0;
  virtual void RemoveEnemyInRange(eng::GameObject& gameobj) = 0;
};
class IArrow {
 public:
  virtual ~IArrow() = default;
  virtual void OnRecycle() = 0;
};
class IArrowExplode {
 public:
  virtual ~IArrowExplode() = default;
  virtual void Explode(eng::GameObject* targetObject) = 0;
};
/// Declared for slowing projectiles; none is built.
class IArrowSlowDownEnemy {
 public:
  virtual ~IArrowSlowDownEnemy() = default;
  virtual void ReduceSpeed(eng::GameObject* enemyObject) = 0;
};

class zbBlock : public eng::Component, public IBlock, public IDamageable<int>, public IHealth {
 public:
  static constexpr const char* kHitEffect = "ApplyHitEffect";
  static constexpr float kHalfShownAs = 0.48f;  ///< A bar at exactly half shows this.
  static constexpr float kHitLift = 0.25f;      ///< Units a hit lifts the block.
  static constexpr double kHitSeconds = 0.1;
  static constexpr double kDeathFadeSeconds = 1;
  static constexpr float kRecycleAlpha = 0.2f;  ///< Faded to this or less, it goes back to the pool.
  static void Describe(eng::Type<zbBlock>& type);

  void Reset() override;
  void LevelUp() override;
  void OnRecycle() override;
  void TakeDamage(int damageTaken) override;
  int GetCurrentHealth() override { return Health; }
  virtual void Attack();
  virtual void StopAttacking();
  void Anim_Attacking();
  void Anim_StopAttacking();
  void Anim_Die();
  void AdjustHealthBarDirection();

  int Request_Wood = 0, Request_Rock = 0, Request_Gold = 0, Request_Diamond = 0;  ///< Read by no step.
  int MaxHealth = 20;
  int Strength = 1;  ///< Given to its projectiles.
  int Level = 1;
  std::string PoolName;  ///< Read by no step.
  eng::Ref<eng::ui::Image> HealthBar;
  eng::Ref<eng::GameObject> HealthBarComponent;
  bool ShowDamageNumber = false;  ///< Read by no step.
  float ground_offset = 0;        ///< Read by no step.
  eng::Ref<eng::GameObject> Rador_Start, Rador_End;  ///< Both or neither.

  bool isAttacking() const { return IsAttacking; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  /// The first object on the line between the detection ends over the layer "player"; none when
  /// both ends are unset.
  eng::GameObject* IsAttackObjectDetected() const;
  /// The same between two given ends over the family's layer "Enemy".
  eng::GameObject* IsAttackObjectDetectedAdvance(const eng::GameObject* start, const eng::GameObject* end) const;
  /// Faded to 0.2 or less while shown: Reset, then back to the pool. True when it went.
  bool RecycleWhenFaded();
  void FadeOut(double seconds);
  void SetAnimatorBool(const char* name, bool value);

  int Health = 20;
  eng::Ref<eng::SpriteRenderer> sprite;
  eng::Ref<eng::Animator> animator;
  bool IsAttacking = false;

 private:
  eng::Routine ApplyHitEffect(int id);
  void StopHitEffects();
  std::vector<std::pair<int, eng::RoutineHandle>> hitEffects_;
  int nextHitEffect_ = 0;
};

}  // namespace game
