// The life of every enemy that walks on the ground: it patrols or chases the hero, stands and
// strikes when he is in reach, flashes red when hit, burns, is stunned by flashes, and dies into
// the pool with an effect, a sound, coins and a kill counted.
//
// HOW TO MAKE A GROUND ENEMY
//   Derive from BaseEnemy (or from a family body such as WalkerEnemy), override only the steps
//   that differ, and put every number (hp, attackNum, moveSpeed, attackRate, hatedDis, randomX)
//   on the enemy's template, with the reach line as two child points "hit_start" and "hit_end".
//   Spawn it from the pool by template name; the pool's enable is its rebirth (Reinit).
#pragma once

#include "engine/core/component.h"
#include "engine/core/resources.h"
#include "player/i_enemy.h"
#include "services/game_pause.h"
#include "services/scene_change_sweep.h"

#include <string>
#include <vector>

namespace eng {
class Animator;
class AudioSource;
class Collider;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class BasePlayer;

/// Swept away (ISceneChangeSwept) with the coins and bullets when the scene changes.
class BaseEnemy : public GamePause, public IEnemy, public ISceneChangeSwept {
 public:
  static void Describe(eng::Type<BaseEnemy>& type);

  // --- IEnemy: what weapons, defences and traps do to the enemy ----------------------------
  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int vector) override;
  void BeBomb(float attNum) override;
  void BeSlowVelocity() override {}
  void Attack() override;
  void Die(int pVector) override;
  void Move() override;
  void Reinit() override;
  float GetCurrentHealth() override { return curHp; }
  /// Stunned for `flashTime` seconds of game time; a second flash restarts the stun.
  void BeFlashBomb(float flashTime) final;

  // --- clip events ---------------------------------------------------------------------------
  /// The blow of the attack clip lands.
  virtual void Anim_Call_Attack();
  /// Back to the pool at once: no effect, coins or count (an eaten bug, a clip that ends a life).
  void Anim_Call_Die();

  // --- read by tests, the HUD guides and the bow tower ----------------------------------------
  float currentMoveSpeed() const { return curMoveSpeed; }
  int facing() const { return moveVector; }
  bool isStunned() const { return isDizzy; }
  bool dying() const { return startDie; }
  bool canStrike() const { return isCanBeAttack; }

  // --- the template's values; spawners write some of them after taking an enemy from the pool -
  bool dropCoin = true;
  float hp = 0;           ///< Full health.
  float attackNum = 0;    ///< Damage of one blow; Reinit keeps it (spawners scale it by the day).
  float moveSpeed = 0;    ///< Walking speed, units per second.
  float attackRate = 0;   ///< Seconds of game time between attack starts.
  float hatedDis = 100;   ///< Half width of the search box, units (spawners set 300 or 500).
  float leftPosX = 0;     ///< Patrol limits, world x; 0 means "round the first position".
  float rightPosX = 0;
  float randomX = 400;    ///< Half width of the patrol set by Reinit, units.
  bool is_radomMove = false;      ///< Patrolling between the limits just now.
  bool is_follwer_palyer = true;  ///< Chases the hero without patrolling.
  /// Current health; bosses and level scripts set it to 0 to end every enemy on its next frame.
  float curHp = 0;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  /// The base frame: find the hero, die, hold while stunned or paused, look along the reach
  /// line, time the attack and move. Family bodies call it from their own frame step.
  void OnUpdate() override;
  void OnParticleCollision(eng::GameObject& emitter) override;

  // --- steps a family may replace -------------------------------------------------------------
  virtual void AttackPlayer();
  /// The first thing of the layer "player" on the reach line, or null.
  virtual eng::GameObject* CheckHitGameObj();
  /// Something of the layer "player" in the search box, or null.
  virtual eng::GameObject* SearchPlayer();
  virtual void DropProp();
  virtual void SetMoveDircetion();
  virtual void Anim_Die(int pVector);
  virtual void DiePaticle(int mv);
  virtual void RandomMove();

  /// The end of a kind's own frame once its checks are done: patrol between the limits until
  /// the hero is seen, then the base frame (reach, attack, chase).
  void PatrolOrChase();
  /// Walks at curMoveSpeed in moveVector, keeping the vertical speed, and faces that way.
  void Walk();
  void StopMoving();
  /// The hero is looked for when none is held.
  void FindPlayer();
  /// Starts the red flash of a hit (the routine "BeAttackEffect").
  void StartHitFlash();
  /// Health 0, collider off, no gravity: the body that the next frame turns into a death.
  void LayDown();
  /// Spawns a template of this enemy's from the pool at `at`; null when unset or unavailable.
  eng::GameObject* SpawnEffect(const eng::TemplatePath& effect, eng::Vec2 at);
  bool alive() const { return curHp > 0; }
  eng::Vec2 position2() const;

  eng::Animator* animator() const;
  eng::Rigidbody2D* body() const;
  /// The pooled death effect of the template (bosses that die by their own steps show it).
  const eng::TemplatePath& deathEffect() const { return dieEffectPs; }

  eng::TemplatePath bloodPs;   ///< Pooled blood of a hit.
  eng::TemplatePath dieEffectPs;  ///< Pooled death effect.
  float curMoveSpeed = 0;      ///< 0 while striking, stunned or dead.
  int moveVector = 1;          ///< +1 right, -1 left: facing and walking.
  bool startDie = false;       ///< The death has begun; it never runs twice.
  bool isCanBeAttack = false;  ///< Something is on the reach line.
  bool isDizzy = false;
  double startAttackTime = 0;  ///< Game time of the last attack start.

 private:
  eng::Routine BeAttackEffect();
  eng::Routine StartFlash(float seconds);
  void SetTint(bool hit);
  void CountTheKill();

  eng::Ref<eng::AudioSource> aliveSound;  ///< Played at every rebirth.
  eng::TemplatePath dieSound;             ///< Pooled death cry.
  int enemyId = 0;                        ///< Kind id; nothing reads it.
  std::string poolName;                   ///< Nothing reads it: the pool knows its own.
  std::string cur_direction;              ///< Facing word of families that use one.
  eng::Ref<eng::GameObject> hit_start, hit_end;  ///< Ends of the reach line (child points).
  bool is_died = false;

  eng::Ref<BasePlayer> player;
  eng::Ref<eng::Rigidbody2D> rbody_;
  eng::Ref<eng::Animator> animator_;
  eng::Ref<eng::Collider> collider_;
  /// Every part of the rig, with the colour its template gave it (the kind's recolour).
  std::vector<std::pair<eng::Ref<eng::SpriteRenderer>, eng::Color>> sprites_;
  eng::RoutineHandle stunWait_;
  unsigned flashBurst_ = 0;  ///< Grows when a burst of hits ends white.
};

}  // namespace game
