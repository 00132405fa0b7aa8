// The hero's motion and state: walking, the double jump, the landing roll, ladders, swimming,
// wading through quicksand, pushing, idling, standing frozen, the run to the station, and his
// hurt flash and death. Commands come as the strings of ControlPlayerEvent.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "services/events.h"
#include "services/game_pause.h"

#include <string>

namespace game {

class BasePlayer;
class PlayerAnimController;

/// Placed by the hero's template beside BasePlayer and PlayerAnimController. The ladder, water,
/// quicksand and push parts of the mechanisms write the zone flags below and call the MoveOut…
/// operations when the hero leaves them.
class PlayerController final : public GamePause, public IEventMesage {
 public:
  static void Describe(eng::Type<PlayerController>& type);

  enum class CurWaponType { BigGun = 1, SmallGun = 2, StellWapn = 3 };

  // --- tuning --------------------------------------------------------------------------------
  static constexpr float kSwimSpeed = 75;        ///< Units per second, sideways in water.
  static constexpr float kWadeSpeed = 25;        ///< Units per second, sideways in quicksand.
  static constexpr float kSlowMotionWadeSpeed = 50;  ///< The same while the time scale is below 1.
  static constexpr float kClimbSpeed = 50;       ///< Units per second on a ladder.
  static constexpr float kDoubleJumpLoss = 50;   ///< The second jump rises this much slower.
  static constexpr float kRollBoost = 70;        ///< Added to the walking speed during a roll.
  static constexpr float kOneWayRiseSpeed = 10;  ///< Rising faster passes through "ground" from below.
  static constexpr double kIdleAfter = 5;        ///< Seconds of standing before an idle variant.
  static constexpr int kFirstIdle = 2, kLastIdle = 5;  ///< Idle variants of the rig.
  static constexpr float kLadderHopFactor = 0.5f;  ///< Of jumpHeiht, leaving a ladder at the top.
  static constexpr double kHurtFlashSeconds = 0.1;
  static constexpr int kFirstGunId = 11;  ///< Weapon ids from here are guns; below, melee.
  static constexpr float kDieImageScale = 3;  ///< Scale of the game-over layer's die picture.

  // --- commands and operations of others -------------------------------------------------------
  void ControllPlayerAction(const std::string& arg);
  void SubscribeEvent() override;
  void UnSubscribeEvent() override;

  void MoveOutWater();
  void MoveOutSand();
  void MoveOutLadder();
  void MoveOutFromLadderUp();
  void RunToStation();
  /// True when `ground` is above the hero and he moves faster than half his walking speed.
  bool CheckOnGroundTop(eng::GameObject& ground) const;

  /// The hurt flash (a red tint for 0.1 s and the hurt overlay).
  void Be_hurtAnim();
  /// Death: the game-over layer when the template names one, and the hero's object goes.
  void Be_die();

  // --- animation events ------------------------------------------------------------------------
  void JumpOver();
  void RollOver();
  void ShowAnimIdelOver();
  void DieAnimOver();
  void DropGun() {}

  void OnResumeGame() override;

  // --- zone flags, written by the ladder, water, quicksand and push parts ----------------------
  int playerStaus = 0;  ///< 1 while inside a ladder zone.
  bool inLabberMiddle = false, inLabberTop = false, inLabberDown = false, inLabberRandom = false;
  bool inLabber = false;  ///< Climbing.
  bool inWaterLeft = false, inWaterRight = false;
  bool inWater = false;
  bool inSand = false;
  bool inPushArea = false;
  bool is_roll = false;
  bool is_bobm = false;  ///< A bomb throw is running.

  // --- read by others ------------------------------------------------------------------------
  bool is_attack = false, is_jump = false, is_fly = false;
  bool canRoll = false;
  bool is_changeBullet = false;
  std::string cur_direction;  ///< "left" or "right", the last walked direction.
  int moveVector = 1;         ///< Facing: 1 right, -1 left.
  int curWaponId = 0;
  bool isRunStation = false;
  int jumpNum = 0;
  bool showNoChangeControl = false;
  bool beControl = true;
  bool isStand = false;
  int idelNum = 0;
  bool isFrozen = false;

  eng::Rigidbody2D* Body() const { return rbody.get(); }
  const eng::Ref<eng::GameObject>& Head() const { return head; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  void Move_Left() { Walk(-1); }
  void Move_Right() { Walk(1); }
  void Walk(int direction);
  void Move_Stop();
  void MoveUp();
  void MoveDown();
  void Climb(int direction);
  void MoveOutLeftLadder() { LeaveLadderSideways(); }
  void MoveOutRightLadder() { LeaveLadderSideways(); }
  void LeaveLadderSideways();
  void Player_Jump();
  void RecoverHp();
  void Move();
  void ApplyFacing();
  /// Head and gun shown exactly when a gun is in hand.
  void ShowHeadAndGunByWeapon();
  void SetHeadAndGun(bool shown);
  bool GunInHand() const { return curWaponId >= kFirstGunId; }
  void SetOneWayFloors(bool solid);
  void Tint(eng::Color color);
  eng::Routine BeAttackEffect();

  // Mouse aim, the pet dog's control switch, weapons and the auto-aim belong to later work;
  // their hooks are marked where they enter (ChangeControl, Move, ControllPlayerAction).

  eng::Ref<eng::GameObject> head;  ///< The separate head, shown while a gun is in hand.
  eng::Ref<eng::SpriteRenderer> headSp;
  eng::Ref<eng::GameObject> gun;     ///< The arm that holds a gun.
  eng::Ref<eng::GameObject> wapon;   ///< The anchor that holds a melee weapon.
  eng::Ref<eng::GameObject> curWapon;
  eng::Ref<eng::GameObject> jump_pos;  ///< Where the landing dust appears.
  std::string jumpEffectPoolname;
  eng::Ref<eng::GameObject> hurtEffect;
  eng::Ref<eng::GameObject> bobm_pos;
  eng::Ref<eng::GameObject> sp1;  ///< The body rig: every part's renderer takes the hurt flash.
  eng::TemplatePath gameOverLayer;    ///< Made when the hero dies; none in the test yard.
  int jumpPower = 100;                ///< Copied into the saved power.
  double startStandTime = 0;          ///< Game time the hero began to stand still.
  CurWaponType curWaponType = CurWaponType::SmallGun;

  eng::Ref<eng::Rigidbody2D> rbody;
  eng::Ref<BasePlayer> basePlayer;
  eng::Ref<PlayerAnimController> animController;
  bool dying_ = false;
};

}  // namespace game
