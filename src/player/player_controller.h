// The hero's motion and state: walking, the double jump, the landing roll, ladders, swimming,
// wading through quicksand, pushing, idling, standing frozen, the run to the station, his hurt
// flash and death, and his weapons: three slots, firing, reloading, changing and bombs
// (player_weapons.cpp). Commands come as the strings of ControlPlayerEvent.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "services/events.h"
#include "services/game_pause.h"
#include "services/i_player_builder.h"

#include <string>
#include <vector>

namespace game {

class BasePlayer;
class PlayerAnimController;
class ChangeBar;
class BaseGun;
class BaseWapon;

/// Placed by the hero's template beside BasePlayer and PlayerAnimController. The ladder, water,
/// quicksand and push parts of the mechanisms write the zone flags below and call the MoveOut…
/// operations when the hero leaves them.
class PCController;
class PetControlSwitch;

class PlayerController final : public GamePause, public IEventMesage, public IPlayerBuilder {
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
  static constexpr int kLastMeleeId = 9;      ///< Weapon ids 1 to 9 are melee weapons.
  static constexpr int kNoWeaponId = 10;
  static constexpr int kFirstPlainGunId = 15;  ///< From here guns raise the fire alert.
  static constexpr int kMeleeOnlyId = 1;       ///< In hand when the save names nothing.
  // Bomb items and what they throw.
  static constexpr int kHandBombId = 117, kBigBombId = 118, kNothingBombId = 119, kBurnBombId = 120,
                       kFlashBombId = 121;
  /// Scenes whose enemies hear the hero's shots and bombs.
  static constexpr std::string_view kAlertScenes[] = {"Level_6", "Level_39"};

  // --- commands and operations of others -------------------------------------------------------
  void ControllPlayerAction(const std::string& arg);
  void SubscribeEvent() override;
  void UnSubscribeEvent() override;

  void MoveOutWater();
  void MoveOutSand();
  void MoveOutLadder();
  void MoveOutFromLadderUp();
  void RunToStation();
  /// Whether enemies stop him (they do, but for the run to the station).
  void SetEnemiesBlock(bool block);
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

  // --- weapons (player_weapons.cpp) ------------------------------------------------------------
  void Player_Fire();
  void Player_StopFire();
  void Player_Attack();
  void Player_ChangeBullet();
  /// The reload bar is full.
  void ChangeBulletAnimOver();
  /// Next slot: big gun, small gun, melee weapon, skipping empty slots.
  void ChangeGun();
  /// Equips the slot named by curWaponType.
  void SetCurGun();
  void SetArrawColor(int _colorType) { colorType = _colorType; }
  void Player_Bobm();
  // Animation events of the swing and the throw.
  void AnimCallAttack();
  void AttackOver();
  void ThrowBomb();
  void ThrowOver();
  /// The auto-aim target: the first collider on "enemy" in the rectangle pointA–pointB.
  eng::GameObject* SearchEnemys() const;
  /// IPlayerBuilder: slots from the save, the weapon in hand chosen and equipped.
  void EquipFromSave(MemeryData& data) override;

  eng::GameObject* CurWapon() const { return curWapon.get(); }
  BaseGun* CurGun() const;
  BaseWapon* CurMelee() const;
  CurWaponType curWaponType = CurWaponType::SmallGun;
  // The slots: templates of the equipped big gun, small gun and melee weapon (empty: none).
  eng::TemplatePath bigGun, smallGun, stellWapon;
  std::vector<eng::TemplatePath> wapons;  ///< Every weapon the hero can hold.
  eng::Ref<ChangeBar> changeBar;
  int colorType = -1;  ///< Arrow colour of the arrow guns.
  /// The hero's lamp: the day-night lighting, dark rooms and level scripts switch its object and
  /// set its intensity.
  eng::Ref<eng::Light> playerLight;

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
  void OnDestroy() override;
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
  /// On the desktop with mouse aim the facing follows the mouse, not the walk.
  bool MouseAims() const;
 public:
  /// In story mode, the dog beside the hero as the scene wants it.
  void ShowPetDog();
  /// Sets the freeze here and on the mouse aim, which holds still while frozen.
  void SetFrozen(bool frozen);

 private:
  /// Head and gun shown exactly when a gun is in hand.
  void ShowHeadAndGunByWeapon();
  void SetHeadAndGun(bool shown);
  bool GunInHand() const { return curWaponId >= kFirstGunId; }
  void ChangeToWeapon(const eng::TemplatePath& slot, CurWaponType type, bool resetGunScale);
  void EndActionAnimation();
  bool InAlertScene() const;
  eng::TemplatePath BombTemplate(int bombId) const;
  void SetOneWayFloors(bool solid);
  void Tint(eng::Color color);
  eng::Routine BeAttackEffect();

  // Mouse aim and the pet dog's control switch belong to later work; their hooks are marked
  // where they enter (ChangeControl, Move).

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
  eng::TemplatePath objBobm, objFlashBomb, objBurnBomb, objBigBomb;
  eng::Ref<eng::GameObject> pointA, pointB;  ///< Corners of the auto-aim area.

  eng::Ref<eng::Rigidbody2D> rbody;
  eng::Ref<BasePlayer> basePlayer;
  eng::Ref<PCController> pcController;  ///< The desktop mouse aim, when the hero has one.
  eng::Ref<PetControlSwitch> petSwitch;  ///< Hands control to the dog and back.
  eng::Ref<PlayerAnimController> animController;
  bool dying_ = false;
};

}  // namespace game
