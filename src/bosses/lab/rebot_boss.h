// The second stage of the laboratory fight: a walking robot hurt only through its two heads, each
// with half of its health. It drops bombs, launches blue bombs and frogs, and fires the laser of
// the side the hero stands on while that side's head lives. Its death clears the fight's hazards,
// plays the wreck, reveals the exit and closes the fight record.
#pragma once

#include "bosses/boss_hp_bar.h"
#include "engine/core/resources.h"
#include "engine/render/picture.h"
#include "player/i_enemy.h"
#include "services/game_pause.h"
#include "services/records/guarded.h"

#include <vector>

namespace eng {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class BasePlayer;

class RebotBossContiner : public GamePause {
 public:
  static constexpr int kMainMission = 20;
  static constexpr int kSideMission = 39;
  static constexpr const char* kExit = "GearScene (1)";
  static constexpr const char* kFrogPool = "SmallForgEnemy";
  static constexpr const char* kMusic = "第四关实验室";
  static constexpr float kFrogAttack = 10, kFrogSpeed = 60;
  static constexpr float kDropMinPowerY = 50, kDropMaxPowerY = 100;
  static constexpr float kKeepDistance = 4;  ///< Units within which the walk keeps its way.
  static constexpr double kLaserSeconds = 1;
  static constexpr float kDeathTimeScale = 0.1f;

  static void Describe(eng::Type<RebotBossContiner>& type);

  void ActivedRebot();
  /// A hit through head `holeId` (1 left, 2 right).
  void BeAttack(float attackNum, int holeId);
  void Anim_Call_FireUp();
  void Anim_Call_firDown();
  void Anim_Call_FireOver();
  void RemuseLaserFire() { isLaserFire = false; }
  void Anim_Die();
  void ShowDieAnim();
  void ChangeDieSp1();
  void ChangeDieSp2();
  void ChangeDieSp3();
  void RemuseTimeScale();
  void ShowFightResult();

  int curHp() const { return CurHp.Get(); }
  int direction() const { return moveVector; }
  bool dying() const { return startDie; }
  bool laserFiring() const { return isLaserFire; }

  eng::TemplatePath hurtEffectPs;
  eng::Ref<eng::GameObject> missionBox;
  std::vector<eng::PicturePath> dieSps;
  eng::Ref<eng::GameObject> dieObj;
  eng::Ref<eng::GameObject> animObj1, animObj2;
  bool isActiveRebot = false;
  float moveSpeed = 0;
  float fireUpRate = 0, fireDwonRate = 0, attackRate = 0;
  float head1hp = 0, head2hp = 0;
  eng::Ref<eng::GameObject> fireUpPos, fireDownPos;
  eng::Ref<eng::GameObject> leftLaserGun, rightLaserGun;
  eng::Ref<eng::GameObject> leftHead, rightHead;
  eng::PicturePath leftHeadDieSp, rightHadDieSp;
  int minForgNum = 1, maxForgNum = 2;
  int minBombNum = 1, maxBombNum = 2;
  float minPowerY = 0, maxPowerY = 0, minPowerX = 0, maxPowerX = 0;
  eng::TemplatePath smallBuleBombPreafab;
  eng::Ref<eng::GameObject> dieEffectPs;
  eng::Ref<eng::GameObject> leftDiePs, rightDiePs;
  float leftPosX = 0, rightPosX = 0;
  eng::Ref<eng::GameObject> laserPointA, laserPointB;
  eng::Ref<BasePlayer> player;

 protected:
  void OnCreate() override { Hp.Set(sceneHp_); }
  void OnUpdate() override;
  virtual void SetMoveDircetion();

  int moveVector = 1;
  float curMoveSpeed = 0;

 private:
  eng::GameObject* CheckHitGameObj() const;
  void AttackPlayer(eng::GameObject* target);
  void Move();
  /// One of the five animation flags on, the others off.
  void Flag(const char* on);
  void HitHead(float attackNum, float& headHp, const eng::Ref<eng::GameObject>& head,
               const eng::Ref<eng::GameObject>& diePs, const eng::PicturePath& deadSprite);
  void DieFrame(int frame);
  void After(double seconds, void (RebotBossContiner::*step)());

  int sceneHp_ = 0;  ///< The scene's maximum health, read once.
  GuardedInt Hp, CurHp;
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::Rigidbody2D> rbody;
  float startFireUpTime = 0, startFireDownTime = 0, startAttackTime = 0;
  bool startDie = false;
  bool isLaserFire = false;
  eng::Ref<BossHpBar> bosshpBar;
};

/// A head of the robot: hits on its collider go to the robot with the head's number.
class RebotBossHole final : public eng::Component, public HitOnlyTarget {
 public:
  static void Describe(eng::Type<RebotBossHole>& type);

  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int vector) override;

  int holeId = 1;
  eng::Ref<RebotBossContiner> rebotBoss;
};

/// A laser gun of the robot: its charging clip, then the beam of `LaserLight`.
class RebotBossLaser final : public eng::Component {
 public:
  static void Describe(eng::Type<RebotBossLaser>& type);

  void StartReadyFire();
  void AnimatorCallReadyOver();

  eng::Ref<eng::GameObject> LaserLight;

 private:
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::SpriteRenderer> sp;
};

}  // namespace game
