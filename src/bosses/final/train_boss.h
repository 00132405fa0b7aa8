// The beast of the culture glass: it faces the hero and, on two timers, shoots an aimed bullet or
// winds up and charges at where he stands, hurting him once per charge. Its guarded health goes
// to the boss bar; its death slows time and hands the arena over to the colour boss.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "bosses/boss_hp_bar.h"
#include "enemies/base_enemy.h"
#include "services/game_pause.h"
#include "services/records/guarded.h"

namespace game {

class BasePlayer;


class TrainBoss final : public BaseEnemy {
 public:
  static constexpr int kTrainSideMission = 52;
  static constexpr float kChargeHitRadius = 30;  ///< Units.
  static constexpr float kChargeHitBelow = 10;   ///< Units below the boss's position.
  static constexpr float kDeathTimeScale = 0.3f;
  static constexpr double kDieClipDelay = 0.5, kTimeBackDelay = 1;  ///< Game seconds.

  static void Describe(eng::Type<TrainBoss>& type);

  void ShowHpBar();
  void CallFireBullent();
  void CallFireOver();
  void CallSprintAnim();
  void AnimCallDieOver();

  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;
  void BeBomb(float attNum) override;
  void Reinit() override;

  int Bosshp() const { return bosshp_.Get(); }
  int Bosscurhp() const { return bosscurhp_.Get(); }
  void SetBosscurhp(int v) { bosscurhp_.Set(v); }
  bool hitPlayerThisCharge() const { return isHitPlayer; }
  BossHpBar* hpBar() const { return bosshpBar.get(); }

  eng::TemplatePath hurtEffectPs;
  float fireRate = 3, sprintRate = 5;  ///< Game seconds.
  double startFireTime = 0, startSprintTime = 0;
  bool isStartFire = false;
  eng::TemplatePath bullet;
  eng::Ref<eng::GameObject> bulletPos;
  eng::TemplatePath bossBar;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void SetMoveDircetion() override;
  void Anim_Die(int pVector) override;

 private:
  void AttackPlayer() override;
  void SetPose(const char* on);
  void TestChargeHit();
  void ShowHp();

  int sceneHp_ = 1500;
  GuardedInt bosshp_, bosscurhp_;
  bool isHitPlayer = false;
  eng::Ref<BasePlayer> hero;
  eng::Ref<BossHpBar> bosshpBar;
};

/// The beast's shot: aimed at the hero when fired, flying straight, gone after `aliveTime`.
class TrainBossBullet final : public GamePause {
 public:
  static void Describe(eng::Type<TrainBossBullet>& type);

  void Init();

  float aliveTime = 4;    ///< Game seconds.
  float attackNum = 10;
  float moveSpeed = 1;    ///< Units per second.

 protected:
  void OnUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  double fireTime_ = 0;
  eng::Ref<BasePlayer> bp;
  bool isAttack = false;
};

}  // namespace game
