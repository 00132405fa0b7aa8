// The melee walkers' shared body: its rig flags, its hold during a swing and its blow.
#include "enemies/walkers/walker_enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "services/sound_manager.h"

namespace game {

namespace {
// Runs a melee walker from its frame step: pause, death and a running swing are dealt with first,
// and only then does it patrol or chase. AttackPlayer starts a swing at a limited rate, and the
// blow itself waits for Anim_Call_Attack, which tests for a hit at that moment. The style picked
// at construction switches steps on or off along the way, and SetPose keeps the rig's flags in
// line with them.
const WalkerStyle kSharedBody{};
constexpr const char* kAttackFlag = "is_attack";
constexpr const char* kStopFlag = "is_stop";
constexpr const char* kAttackCry = "male_attack";
}  // namespace

void WalkerEnemy::Describe(eng::Type<WalkerEnemy>& type) { type.Base<BaseEnemy>(); }

WalkerEnemy::WalkerEnemy() : WalkerEnemy(kSharedBody) {}
// The style is held by reference, so it must outlive the walker; pass a constant with static
// lifetime, not a temporary.
WalkerEnemy::WalkerEnemy(const WalkerStyle& style) : style_(style) {}

void WalkerEnemy::OnStart() { Reinit(); }

void WalkerEnemy::OnUpdate() {
  if (paused) {
    StopMoving();
    return;
  }
  if (style_.frame != WalkerStyle::Frame::PatrolOrChase) {
    // BeAttack sets startDie when a push has already begun the death, which keeps this step from
    // starting it again.
    if (style_.frame == WalkerStyle::Frame::Shared && !alive()) {
      if (!startDie) Anim_Die(0);
      return;
    }
    if (Striking()) {
      StopMoving();
      return;
    }
  }
  PatrolOrChase();
}

bool WalkerEnemy::Striking() { return animator() && animator()->GetCurrentStateName() == style_.attackState; }

void WalkerEnemy::AttackPlayer() {
  if (!isCanBeAttack) return;
  const double now = world().time().time;
  if (now - startAttackTime <= attackRate) return;
  startAttackTime = now;
  if (style_.drivesClipSpeed && animator()) animator()->speed = style_.strikeClipSpeed;
  SetPose(Pose::Strike);
  if (style_.attackCry) PlaySoundEffect(kAttackCry);
}

void WalkerEnemy::Anim_Call_Attack() {
  if (CheckHitGameObj()) Attack();
  if (style_.drivesClipSpeed && animator()) animator()->speed = style_.strikeClipSpeed;
  SetPose(Pose::Stand);
}

void WalkerEnemy::Move() {
  BaseEnemy::Move();
  if (curMoveSpeed <= 0) return;
  if (style_.drivesClipSpeed && animator()) animator()->speed = style_.walkClipSpeed;
  SetPose(Pose::Walk);
}

void WalkerEnemy::Reinit() {
  BaseEnemy::Reinit();
  // Equal bounds skip the draw, so only kinds with a real range take a number from the world's
  // random source.
  if (animator())
    animator()->speed = style_.rebirthClipSpeedMin == style_.rebirthClipSpeedMax
                            ? style_.rebirthClipSpeedMin
                            : world().random().Range(style_.rebirthClipSpeedMin, style_.rebirthClipSpeedMax);
  SetPose(Pose::Walk);
}

void WalkerEnemy::Anim_Die(int pVector) {
  if (style_.pushedDeath)
    BaseEnemy::Anim_Die(pVector);
  else
    BaseEnemy::Die(0);
}

void WalkerEnemy::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) {
  if (!alive()) {
    curMoveSpeed = 0;
    return;
  }
  curHp -= attNum;
  if (eng::GameObject* blood = SpawnEffect(bloodPs, hitPoint)) TurnBlood(*blood, scaleX);
  if (!alive()) {
    StopMoving();
    LayDown();
    // A bullet's push ends the walker now; blades, bombs and fire leave it to the next frame.
    if (pVector != 0) {
      startDie = true;
      Anim_Die(pVector);
    }
  }
  if (style_.flinches) StartHitFlash();  // not once it has gone back to the pool
}

void WalkerEnemy::TurnBlood(eng::GameObject& blood, float scaleX) const {
  auto& t = blood.transform();
  switch (style_.blood) {
    case WalkerStyle::Blood::FacesHitter:
      // A hitter with scaleX -1 gives (-1, -1, 1), which mirrors both axes and so turns the blood
      // by half a circle.
      t.SetLocalScale(scaleX > 0 ? eng::Vec3(1, 1, 1) : eng::Vec3(scaleX, scaleX, 1));
      break;
    case WalkerStyle::Blood::FlipsOnLeftHits:
      if (scaleX <= 0) t.SetLocalScale(-t.localScale());
      break;
  }
}

// One of the first three flags is raised and the other two lowered; the die flag is lowered with
// every pose.
void WalkerEnemy::SetPose(Pose pose) {
  eng::Animator* a = animator();
  if (!a) return;
  a->SetBool(style_.moveFlag, pose == Pose::Walk);
  a->SetBool(kAttackFlag, pose == Pose::Strike);
  a->SetBool(kStopFlag, pose == Pose::Stand);
  a->SetBool(style_.dieFlag, false);
}

}  // namespace game
