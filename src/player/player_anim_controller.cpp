// The hero's animation flags and head bob.
#include "player/player_anim_controller.h"

#include "engine/core/world.h"
#include "player/player_controller.h"
#include "services/anim_flags.h"
#include "services/sound_manager.h"

namespace game {

// Keeps the hero's current action as a set of plain flags and feeds them to the animator from the
// frame update. A setter such as Move or Attack goes through Only, which rewrites the action flags
// together, then writes the playback speed straight to the animator. The flags wait until OnUpdate
// calls CopyToAnimator, so of several setters called before that the last one wins. While the game
// is paused or the animator is off, OnUpdate falls back to Stop.
void PlayerAnimController::Describe(eng::Type<PlayerAnimController>& type) {
  type.Base<GamePause>()
      .Field("jumpSound", &PlayerAnimController::jumpSound)
      .Field("moveSound", &PlayerAnimController::moveSound)
      .Action("FireEvent", &PlayerAnimController::FireEvent);
}

void PlayerAnimController::OnCreate() {
  anim.Reset(gameObject().GetComponent<eng::Animator>());
  // The hero keeps moving while the world is slowed or stopped (slow motion, pop-ups).
  if (anim) anim->updateMode = eng::AnimationUpdateMode::UnscaledTime;
  if (auto* controller = gameObject().GetComponent<PlayerController>()) head = controller->Head();
  // The rest height is read before ShowHeadAnim starts the tween, since both bob methods put the
  // head back at _y.
  if (head) _y = head->transform().localPosition().y;
  ShowHeadAnim();
}

// Each flag is assigned, not just switched on, so the previous action needs no clearing of its
// own. is_push is separate from the action: Push sends Moving with it, and the other setters drop
// it through the default.
void PlayerAnimController::Only(Action on, bool push) {
  is_moving = on == Action::Moving;
  is_stop = on == Action::Stop;
  is_attack = on == Action::Attack;
  is_jump = on == Action::Jump;
  is_fly = on == Action::Fly;
  is_roll = on == Action::Roll;
  is_die = on == Action::Die;
  is_hurt = on == Action::Hurt;
  is_throw = on == Action::Throw;
  is_climbMove = on == Action::ClimbMove;
  is_climbStop = on == Action::ClimbStop;
  is_swim = on == Action::Swim;
  is_swimStop = on == Action::SwimStop;
  is_push = push;
}

void PlayerAnimController::SetSpeed(float s) {
  if (anim) anim->speed = s;
}

void PlayerAnimController::PlayStepSound() {
  // Walking can call this every frame, so a step sound still playing is left to finish.
  if (moveSound && !moveSound->isPlaying()) PlaySoundEffect(*moveSound);
}

void PlayerAnimController::Stop(int wid) {
  Only(Action::Stop);
  wapon_id = wid;
  idel_num = 0;
  SetSpeed(kStopSpeed);
  StopHeadAnim();
}

void PlayerAnimController::Move(int wid) {
  Only(Action::Moving);
  wapon_id = wid;
  idel_num = 0;
  SetSpeed(kMoveSpeed);
  ShowHeadAnim();
  PlayStepSound();
}

void PlayerAnimController::Push(int /*wid: pushing is drawn without a weapon*/) {
  Only(Action::Moving, true);
  wapon_id = 0;
  SetSpeed(kMoveSpeed);
  ShowHeadAnim();
  PlayStepSound();
}

void PlayerAnimController::Attack(int wid) {
  Only(Action::Attack);
  wapon_id = wid;
  idel_num = 0;
  SetSpeed(kAttackSpeed);
  StopHeadAnim();
}

void PlayerAnimController::Jump(int wid) {
  Only(Action::Jump);
  wapon_id = wid;
  idel_num = 0;
  SetSpeed(kJumpSpeed);
  StopHeadAnim();
  if (jumpSound) PlaySoundEffect(*jumpSound);
}

void PlayerAnimController::Fly(int wid) {
  Only(Action::Fly);
  wapon_id = wid;
  idel_num = 0;
  SetSpeed(kFlySpeed);
  StopHeadAnim();
}

void PlayerAnimController::Roll(int wid) {
  Only(Action::Roll);
  wapon_id = wid;
  idel_num = 0;
  SetSpeed(kRollSpeed);
  StopHeadAnim();
}

void PlayerAnimController::Hurt(int wid) {
  Only(Action::Hurt);
  wapon_id = wid;
  idel_num = 0;
  SetSpeed(kHurtSpeed);
  StopHeadAnim();
}

void PlayerAnimController::Die(int /*wid*/) {
  Only(Action::Die);
  wapon_id = 0;
  idel_num = 0;
  SetSpeed(kDieSpeed);
  StopHeadAnim();
}

void PlayerAnimController::Throw(int /*wid*/, bool isFly) {
  // Only clears is_fly, so it has to run before the next line sets that flag again.
  Only(Action::Throw);
  is_fly = isFly;  // An air throw keeps the airborne flag.
  wapon_id = 0;
  idel_num = 0;
  SetSpeed(kThrowSpeed);
  StopHeadAnim();
}

void PlayerAnimController::ClimbStop() {
  Only(Action::ClimbStop);
  wapon_id = 0;
  idel_num = 0;
  SetSpeed(kClimbStopSpeed);
  StopHeadAnim();
}

void PlayerAnimController::ClimbMove() {
  Only(Action::ClimbMove);
  wapon_id = 0;
  idel_num = 0;
  SetSpeed(kClimbMoveSpeed);
  StopHeadAnim();
}

void PlayerAnimController::Swim() {
  Only(Action::Swim);
  wapon_id = 0;
  idel_num = 0;
  SetSpeed(kSwimSpeed);
}

void PlayerAnimController::SwimStop() {
  Only(Action::SwimStop);
  wapon_id = 0;
  idel_num = 0;
  SetSpeed(kSwimSpeed);
}

void PlayerAnimController::IdelStop(int idelNum) {
  Only(Action::Stop);
  wapon_id = 0;
  // The variant travels as a number beside is_stop and stays set until FireEvent or a setter that
  // zeroes it runs.
  idel_num = idelNum;
  SetSpeed(kIdleSpeed);
}

void PlayerAnimController::Pause() {
  // Ids 0 to 5 leave the animator running. From 6 up it is switched off, which OnUpdate then sees
  // through enabled().
  if (wapon_id < kFreezeHoldsPoseFrom) return;
  if (anim) anim->SetEnabled(false);
  StopHeadAnim();
}

void PlayerAnimController::Remuse() {
  // Tests the same id as Pause, so the id must not drop below 6 in between, or the animator stays
  // off.
  if (wapon_id < kFreezeHoldsPoseFrom) return;
  if (anim) anim->SetEnabled(true);
}

void PlayerAnimController::ShowHeadAnim() {
  // A running bob is left alone; restarting it on each Move call would hold the head near the top
  // of its path.
  if (!head || headBob.active()) return;
  eng::Transform& t = head->transform();
  eng::Vec3 p = t.localPosition();
  t.SetLocalPosition(eng::Vec3(p.x, _y, p.z));
  // With _y at 20 the head sinks to 19.5 in 0.4 s, jumps back to 20 and repeats until killed.
  // Binding the tween to the head lets StopHeadAnim find it by target as well.
  headBob = world()
                .scheduler()
                .LocalMoveY(*head, _y - kHeadBobDepth, kHeadBobSeconds)
                .SetLoops(-1, eng::LoopType::Restart)
                .SetTarget(head.get());
}

void PlayerAnimController::StopHeadAnim() {
  if (!head) return;
  headBob.Kill();
  world().scheduler().KillTarget(head.get());
  // The tween can be killed halfway, so the head is put back at its rest height by hand.
  eng::Vec3 p = head->transform().localPosition();
  head->transform().SetLocalPosition(eng::Vec3(p.x, _y, p.z));
}

bool PlayerAnimController::InThrowClip() {
  if (!anim) return false;
  const std::string& state = anim->GetCurrentStateName();
  return state == kMeleeThrowState || state == kGroundThrowState || state == kFlyThrowState;
}

void PlayerAnimController::OnUpdate() {
  if (paused || !anim || !anim->enabled()) {
    // Passing the current id on keeps it for Remuse, which has to recognise the rig that Pause
    // froze.
    Stop(wapon_id);  // The state machine falls back to standing.
  } else if (auto* controller = gameObject().GetComponent<PlayerController>();
             controller && controller->is_bobm && InThrowClip()) {
    return;  // A running throw clip plays to its end.
  }
  CopyToAnimator();
}

void PlayerAnimController::CopyToAnimator() {
  if (!anim) return;
  anim->SetInteger("wapon_id", wapon_id);
  anim->SetBool("is_moving", is_moving);
  anim->SetBool("is_stop", is_stop);
  anim->SetBool("is_attack", is_attack);
  anim->SetBool("is_jump", is_jump);
  anim->SetBool("is_fly", is_fly);
  anim->SetBool("is_roll", is_roll);
  anim->SetBool(kIsDie, is_die);
  anim->SetBool("is_hurt", is_hurt);
  anim->SetBool("is_throw", is_throw);
  anim->SetBool("is_climbMove", is_climbMove);
  anim->SetBool("is_climbStop", is_climbStop);
  anim->SetBool("is_swim", is_swim);
  anim->SetBool("is_swimStop", is_swimStop);
  anim->SetBool("is_push", is_push);
  anim->SetInteger("idel_num", idel_num);
}

// Looks a flag up by its animator parameter name. An unknown name gives false, the same as a flag
// that is off.
bool PlayerAnimController::Flag(std::string_view name) const {
  const std::pair<std::string_view, bool> flags[] = {
      {"is_moving", is_moving}, {"is_stop", is_stop},         {"is_attack", is_attack},
      {"is_jump", is_jump},     {"is_fly", is_fly},           {"is_roll", is_roll},
      {kIsDie, is_die},       {"is_hurt", is_hurt},         {"is_throw", is_throw},
      {"is_climbMove", is_climbMove}, {"is_climbStop", is_climbStop}, {"is_swim", is_swim},
      {"is_swimStop", is_swimStop},   {"is_push", is_push}};
  for (auto& [n, v] : flags)
    if (n == name) return v;
  return false;
}

}  // namespace game
