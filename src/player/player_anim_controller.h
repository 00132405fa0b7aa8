// The hero's animation flags: one action at a time, fed to his state machine every frame.
#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/tween.h"
#include "services/game_pause.h"

#include <string_view>

namespace game {

/// The controller calls one setter per action; each switches its flag on and every other off.
/// Parameter and state names are the contract with content/animations/player/hero.controller.yaml.
class PlayerAnimController final : public GamePause {
 public:
  static void Describe(eng::Type<PlayerAnimController>& type);

  // Playback speeds of the setters (multiples of the clip's own speed).
  static constexpr float kStopSpeed = 1.3f;
  static constexpr float kMoveSpeed = 1.4f;
  static constexpr float kAttackSpeed = 2.0f;
  static constexpr float kJumpSpeed = 5.0f;
  static constexpr float kFlySpeed = 1.3f;
  static constexpr float kRollSpeed = 2.0f;
  static constexpr float kHurtSpeed = 6.0f;
  static constexpr float kDieSpeed = 1.3f;
  static constexpr float kThrowSpeed = 1.5f;
  static constexpr float kClimbStopSpeed = 0.2f;
  static constexpr float kClimbMoveSpeed = 1.5f;
  static constexpr float kSwimSpeed = 1.5f;
  static constexpr float kIdleSpeed = 0.7f;
  /// From this weapon id up the rig holds a weapon whose pose a freeze must hold still.
  static constexpr int kFreezeHoldsPoseFrom = 6;
  /// The head bob: units down and seconds per pass.
  static constexpr float kHeadBobDepth = 0.5f;
  static constexpr float kHeadBobSeconds = 0.4f;

  // Throw states: a running throw clip is never cut by other flags.
  static constexpr std::string_view kMeleeThrowState = "jinzhan_wapon_throw";
  static constexpr std::string_view kGroundThrowState = "yuancheng_ground_throw";
  static constexpr std::string_view kFlyThrowState = "yuancheng_fly_throw";

  void Stop(int wid);
  void Move(int wid);
  void Push(int wid);
  void Attack(int wid);
  void Jump(int wid);
  void Fly(int wid);
  void Roll(int wid);
  void Hurt(int wid);
  void Die(int wid);
  void Throw(int wid, bool isFly);
  void ClimbStop();
  void ClimbMove();
  void Swim();
  void SwimStop();
  void IdelStop(int idelNum);

  /// A freeze: holds the pose of a weapon-holding rig (weapon id 6 and up).
  void Pause();
  void Remuse();
  /// Clip event: the idle variant is over.
  void FireEvent() { idel_num = 0; }
  void ShowHeadAnim();
  void StopHeadAnim();

  /// What the state machine will receive (read by tests and the HUD's debug view).
  int waponId() const { return wapon_id; }
  int idelNum() const { return idel_num; }
  bool Flag(std::string_view name) const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  enum class Action { None, Moving, Stop, Attack, Jump, Fly, Roll, Die, Hurt, Throw, ClimbMove,
                      ClimbStop, Swim, SwimStop };
  /// Switches every action flag off but `on` (and is_push when asked).
  void Only(Action on, bool push = false);
  void SetSpeed(float s);
  void PlayStepSound();
  bool InThrowClip();
  void CopyToAnimator();

  int wapon_id = 0;
  bool is_moving = false, is_stop = false, is_attack = false, is_jump = false, is_fly = false,
       is_roll = false, is_die = false, is_hurt = false, is_throw = false, is_climbMove = false,
       is_climbStop = false, is_swim = false, is_swimStop = false, is_push = false;
  int idel_num = 0;
  eng::Ref<eng::AudioSource> jumpSound;
  eng::Ref<eng::AudioSource> moveSound;

  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::GameObject> head;
  eng::Tween headBob;
  float _y = 0;  ///< The head's resting local y.
};

}  // namespace game
