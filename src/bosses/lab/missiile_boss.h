// The first stage of the laboratory fight: a missile machine whose fire door opens and closes in
// a cycle, launching a salvo of homing missiles from the pool each time it has opened. It takes
// full damage open and half closed; at 0 health it explodes in slowed time and, 3 s later, opens
// the housing for the robot.
#pragma once

#include "bosses/base_boss.h"
#include "bosses/boss_hp_bar.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/render/picture.h"
#include "player/i_enemy.h"

#include <vector>

namespace eng {
class Animator;
class Collider;
class SpriteRenderer;
}  // namespace eng

namespace game {

enum class MachineStatus { opend = 0, closed = 1 };

class MissiileBoss final : public BaseBoss, public IEnemy {
 public:
  static constexpr const char* kMissilePool = "missileEnemy";
  static constexpr const char* kLaunchSound = "导弹发射";
  static constexpr float kDeathTimeScale = 0.3f;
  static constexpr double kResumeTimeSeconds = 1;  ///< Game seconds of slowed time.
  static constexpr double kRobotSeconds = 3;       ///< From the death to the housing's opening.
  static constexpr double kFlashSeconds = 0.1;

  static void Describe(eng::Type<MissiileBoss>& type);

  /// The bar from `bossBar`, initialised full and shown; its entrance is the starter's.
  void ShowHpBar();
  /// Unpauses, switches the state machine on and plays "moveOut".
  void MoveOut();
  void MoveOutOver();
  /// The clips' start of the fight: the collider on and the door cycle running.
  void StartFire();
  void StopFire();
  void PlayOpenAnimOver();
  void PlayCloseAnimOver();
  /// One missile from the pool at a fire point (none while paused); the launch sound always.
  void BuildMissile();
  void RemuseTimeScale();
  void StartRebotMachine();

  // IEnemy
  using BaseBoss::BeAttack;
  void BeAttack(float _attNum, eng::Vec2 hitPoint, float scaleX, int vector) override;
  void BeBomb(float _attNum) override;
  void BeSlowVelocity() override {}
  void Attack() override {}
  void Die(int pVector) override;
  void Move() override {}
  void Reinit() override {}
  float GetCurrentHealth() override { return static_cast<float>(Hp()); }
  void BeFlashBomb(float) override {}

  MachineStatus status() const { return machinestatus; }
  bool dead() const { return isDie; }
  /// The handle of the running door cycle.
  const eng::RoutineHandle& doorCycle() const { return openCorutine; }

  eng::TemplatePath hurtEffectPs;
  std::vector<eng::Ref<eng::GameObject>> firePoses;
  float aliveTime = 0;  ///< Seconds each missile lives.
  float moveSpeed = 1;  ///< Units per second of each missile.
  float openFireDoorRate = 4;
  float minFireRate = 0.5f, maxFireRate = 2;
  int minNum = 1, maxNum = 4;
  eng::PicturePath openedSp, closedSp;
  eng::TemplatePath missilePs;
  eng::TemplatePath dieEffectPreafab;
  eng::TemplatePath bossBar;
  eng::Ref<BossHpBar> bosshpBar;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  eng::Routine OpenFireDoor();
  eng::Routine FireMissile();
  eng::Routine BeAttackEffect();
  /// Health less the whole damage, halved while closed, never below 0; the bar follows.
  void TakeDamage(float _attNum);
  void Effect(const eng::TemplatePath& effect, eng::Vec2 at);

  eng::RoutineHandle openCorutine;
  eng::Ref<eng::SpriteRenderer> sp, sprite;
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::Collider> coll;
  bool isDie = false;
  MachineStatus machinestatus = MachineStatus::closed;
};

/// The machine's homing missile (pool "missileEnemy"): it turns at most MAX_ROTATION degrees a
/// frame towards the hero, flies along its own facing and explodes on the hero, on a ground stone
/// or when its time is up.
class missileEnemy final : public eng::Component {
 public:
  static constexpr const char* kGroundStone = "groundStone";
  static constexpr const char* kBlastSound = "导弹爆炸";

  static void Describe(eng::Type<missileEnemy>& type);

  /// The turn of one frame towards `target` from `facing` (degrees 0..360), at most `maxTurn`.
  static float SteerTurn(eng::Vec2 from, eng::Vec2 target, float facing, float maxTurn);
  /// The explosion: both camera shakes, the effect, the sound and back to the pool.
  void Explodestone();

  float aliveTime = 0;
  float attackNum = 0;
  float moveSpeed = 1;
  eng::Ref<eng::GameObject> bp;  ///< The hero, found on first use.
  float MAX_ROTATION = 1.5f;     ///< Degrees per frame.
  eng::TemplatePath bombEffectPreafab;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  void FindPlayer();

  float startTime = 0;
  bool exploded_ = false;  ///< Back in the pool this life: a second contact in the same step waits.
};

}  // namespace game
