// The pet dog: follows the hero, sits, idles, and when the hero hands control over ("changeControl")
// walks, jumps and sits on the same commands, to press plates and switches the hero cannot reach.
// Its object is tagged "pet_dog" on the layer "money", by which those plates know it.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/handle.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "services/events.h"
#include "services/game_pause.h"

#include <string>

namespace game {

class PetController final : public GamePause, public IEventMesage {
 public:
  static constexpr const char* kTag = "pet_dog";
  static constexpr const char* kLayer = "money";
  /// What the dog lands on; "pet_dot" is the plates' own tag, as they spell it.
  static constexpr const char* kGroundTag = "ground";
  static constexpr const char* kPlateTag = "pet_dot";
  static constexpr double kIdleAfter = 3;           ///< Seconds at rest before an idle variant.
  static constexpr int kFirstIdle = 1, kLastIdle = 4;  ///< Idle variants of the rig.

  /// The animator's poses: each sets its own flag and clears the others and "idel_num".
  enum class Pose { Run, Stop, Jump, Sit, UpRight, Call };

  static void Describe(eng::Type<PetController>& type);

  void ControllPetAction(const std::string& arg);
  void SubscribeEvent() override;
  /// Also called by a plate pair to end a dog puzzle for good.
  void UnSubscribeEvent() override;

  void Move_Left() { Walk(-1); }
  void Move_Right() { Walk(1); }
  void Move_Stop();
  void Pet_Jump();
  void Pet_Sit();
  void Pet_Call();
  void Pet_UpRight();
  void ShowAnimIdel(int idel);
  /// The idle clip's last event: the next rest draws a new variant.
  void ShowIdelAnimOver() { isStand = false; }

  bool IsSit() const { return isSit; }
  bool IsJump() const { return isJump; }
  float CurMoveSpeed() const { return curMoveSpeed; }
  int IdelNum() const { return idelNum; }
  bool IsStand() const { return isStand; }

  eng::Ref<eng::GameObject> player;  ///< Whom to follow.
  float maxDis = 50;                 ///< Units: closer than this the dog stays put.
  float speed = 1;                   ///< Share of the gap closed per second of following.
  bool isControl = false;            ///< The dog takes the commands.
  float controlSpeed = 110;          ///< Units per second when steered.
  float jumpHeight = 180;            ///< Jump velocity when steered, units per second.
  float offsetSpeed = 2000;          ///< Nothing reads it.

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  void Walk(int direction);
  void SetPose(Pose pose, int idle = 0);
  /// Standing still: a new variant when the rest begins, the idle pose after 3 s.
  void RestPose();
  /// The sit, call and stand-up toggles.
  void Toggle(bool& flag, Pose pose);
  bool Held() const { return isSit || isUpRight || isCall; }

  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::SpriteRenderer> sp;
  eng::Ref<eng::Rigidbody2D> rbody;
  float curMoveSpeed = 0;
  bool isJump = false, isSit = false, isCall = false, isUpRight = false;
  double startStandTime = 0;
  bool isStand = false;
  int idelNum = 0;
};

}  // namespace game
