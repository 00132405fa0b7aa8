// The two-stage fight of the giant bug, shared by the church boss and its reduced copy in the
// crypt: stage one walks and rolls, stage two throws bugs and eats them; it can be hurt only in
// stage one above its change of form, and in stage two while it throws.
#pragma once

#include "bosses/base_boss.h"
#include "engine/animation/animator.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"

#include <vector>

namespace game {

class EarnSmallBug;
class ThrowAnimController;

class BugBossFight : public BaseBoss {
 public:
  enum class BossStatus {
    None = 0, Moving, ReadyRoll, Rolling, RollOver, Moving_2, ReadyThrow, Throwing, ThrowOver, Eat, Change,
    ReadyRolling
  };
  enum class BossStage { None = 0, First = 1, Second = 2 };

  static constexpr int kEatHeal = 15;      ///< Health a bite gives per small bug.
  static constexpr int kMostHp = 4000;     ///< Eating never heals above this.
  static constexpr float kSpinDegrees = -20;  ///< Per frame, times the facing.
  static constexpr float kRollRamp = 200;     ///< Rolling speed gained per second.
  static constexpr float kFollowRise = 150;   ///< Units above the boss where it stops following.
  static constexpr float kFollowDeadZone = 50;
  static constexpr const char* kCoinPool = "dropCoin";

  static void Describe(eng::Type<BugBossFight>& type);

  void BeAttack(float Num, eng::Vec2 hitPoint, float scaleX) override;
  void BeBombed(float attackNum) override;
  virtual void Reinit();

  // State setters: each sets exactly one of the animator's pose flags.
  void Moving(BossStage stage);
  void ReadyRoll(BossStage stage);
  void ReadyRolling();
  void Rolling(BossStage stage);
  void RollOver(BossStage stage);
  void ChangeFasion();
  void SHowChangeAnim();
  void Move2();
  void ReadyThrow();
  void Throw();
  void ThrowOver();
  void Eat();

  eng::GameObject* SearchPlayer();
  std::vector<eng::GameObject*> CheckHaveBugs();
  void SetMoveToTargetDircetion(eng::Vec3 target);
  void RollAttack(eng::GameObject& player);

  // Key-frame calls of the boss's clips.
  void CallReadyPs();
  void ReadyRollOverCall(int level);
  void RollOverCall(int level);
  void PlayChangePs(int num);
  void ChangeOverCall();
  void ReadyThrowOverCall() { Throw(); }
  void ThrowOverCall();
  void EatBugs();
  void BearnBugs() {}
  void ChangeDieSp();
  void ShowChangeAnimOver();
  void CallResumeTime();
  void CallDie();

  BossStatus status() const { return bStatus; }
  BossStage stage() const { return bStage; }
  bool dying() const { return isDie; }

  eng::TemplatePath hurtEffect;
  float rollTime = 5;
  float moveSpeed = 10;
  float rollSpeed = 20;
  float maxRollSpeed = 40;
  int moveVector = 1;  ///< 1 right, -1 left.
  float readyRollingDelayTime = 1;
  float readyRollingStartTime = 0;
  int changeHp = 0;  ///< Health at or below which stage one ends.
  eng::Vec3 startPos{0, 0, 0};
  float randomX = 400;  ///< Half-width of the wander around startPos.
  eng::Ref<eng::GameObject> rollEffect;
  eng::Ref<eng::Rigidbody2D> bossRbody2d;
  BossStatus bStatus = BossStatus::None;
  BossStage bStage = BossStage::None;
  int smallBugNums = 40;  ///< No throw while this many small bugs are about.
  eng::Ref<eng::GameObject> ps1, ps2, ps3, ps4, ps5;
  eng::Ref<eng::GameObject> psReady;
  eng::Ref<eng::GameObject> bossContiner;
  float rollDelayTime = 2;
  float startRollTime = 0;
  float endRollTime = 0;
  eng::Ref<eng::GameObject> eatPointA, eatPointB;
  float throwTime = 1;
  float throwDelayTime = 4;
  float startThrowTime = 0;
  float endThrowTime = 0;
  eng::Ref<eng::GameObject> throwGo;
  eng::Ref<EarnSmallBug> esb;
  eng::Ref<eng::GameObject> changeEffect;
  eng::PicturePath dieSp;
  eng::Ref<eng::GameObject> dieEffect;
  bool isDie = false;
  eng::TemplatePath beHitStage1Ps, beHitStage2Ps;
  eng::Ref<eng::GameObject> pointA, pointB;
  eng::Ref<eng::GameObject> changePs1, changePs2, changePs3, changePs4, changePs5, changePs6, changePs7, changePs8;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(const eng::Collision& collision) override;

  // Where the church boss and its copy in the crypt differ.
  virtual void ShowHp() {}
  virtual void TakeEffect(const eng::TemplatePath& effect, eng::Vec2 at, eng::Vec3 scale) = 0;
  virtual void WallImpact() {}
  virtual eng::Routine RollShake() = 0;
  /// The first frame its health is gone.
  virtual void BeginDeath() = 0;
  virtual void PlayeDieEffect() = 0;
  virtual void ResetBursts() {}

  /// What both deaths do first: the throw ends, the animation stops, the death effect shows.
  void PlayeDieEffectCommon();
  double Now() const;

  eng::Animator* anim = nullptr;
  eng::SpriteRenderer* sp = nullptr;
  eng::Ref<eng::GameObject> _playerTransform;
  float _tempHp = 0;

 private:
  void Pose(BossStatus status, float speed, BossStage stage, const char* flag);
  void RollMotion(bool move);
  void Walk();
  void Walk2();
  /// The walk's step while the hero is out of sight: towards him unless he is well above, else wander.
  void FollowUnseenHero();
  void Wander();
  void FaceByVector();
  void SetVelocityX(float vx);
  bool Vulnerable() const;
  void Flash();
  eng::Routine BeAttackEffect();
  void HideRollVisuals();
  int CountSmallBugs() const;
};

}  // namespace game
