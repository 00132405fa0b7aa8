// The dog's commands, poses, following and landing.
#include "player/pet/pet_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "player/base_player.h"
#include "services/config_manager.h"
#include "services/event_service.h"

#include <cmath>

namespace game {
namespace {
// Drives the dog in two modes chosen by isControl: obeying movement commands, or trailing the hero
// by itself. Commands set a signed speed, the held poses and the jump flag, and OnUpdate turns the
// speed into velocity; when following, OnUpdate moves the transform directly instead. Both modes
// share RestPose for standing still. A jump lasts from Pet_Jump until OnCollisionEnter meets
// ground or a plate, and walking or stopping leaves the jump pose alone until then.
constexpr const char* kPoseFlags[] = {"run", "stop", "jump", "sit", "upright", "call"};
constexpr const char* kIdleParameter = "idel_num";
}  // namespace

void PetController::Describe(eng::Type<PetController>& type) {
  type.Base<GamePause>()
      .Field("player", &PetController::player)
      .Field("maxDis", &PetController::maxDis)
      .Field("speed", &PetController::speed)
      .Field("isControl", &PetController::isControl)
      .Field("controlSpeed", &PetController::controlSpeed)
      .Field("jumpHeight", &PetController::jumpHeight)
      .Field("offsetSpeed", &PetController::offsetSpeed)
      .Action("Move_Left", &PetController::Move_Left)
      .Action("Move_Right", &PetController::Move_Right)
      .Action("Move_Stop", &PetController::Move_Stop)
      .Action("Pet_Jump", &PetController::Pet_Jump)
      .Action("Pet_Sit", &PetController::Pet_Sit)
      .Action("Pet_Call", &PetController::Pet_Call)
      .Action("Pet_UpRight", &PetController::Pet_UpRight)
      .Action("ShowAnimIdel", &PetController::ShowAnimIdel)
      .Action("ShowIdelAnimOver", &PetController::ShowIdelAnimOver)
      .Action("UnSubscribeEvent", &PetController::UnSubscribeEvent);
}

void PetController::OnCreate() {
  anim = gameObject().GetComponent<eng::Animator>();
  // Unscaled time keeps the dog's animation running even when the game's time scale is lowered or
  // zero.
  if (anim) anim->updateMode = eng::AnimationUpdateMode::UnscaledTime;
  sp = gameObject().GetComponent<eng::SpriteRenderer>();
  rbody = gameObject().GetComponent<eng::Rigidbody2D>();
}

void PetController::OnEnable() { SubscribeEvent(); }
void PetController::OnDisable() { UnSubscribeEvent(); }

void PetController::SubscribeEvent() {
  EventService::Instance().GetEvent<ControlPlayerEvent>().Subscribe(this, &PetController::ControllPetAction);
}

void PetController::UnSubscribeEvent() {
  EventService::Instance().GetEvent<ControlPlayerEvent>().UnSubscribe(this, &PetController::ControllPetAction);
}

void PetController::ControllPetAction(const std::string& arg) {
  using E = ControlPlayerEvent;
  // A following dog ignores commands, although it stays subscribed while enabled.
  if (!isControl || paused) return;
  const bool isPc = ConfigManager::Instance()->isPc;
  if (arg == E::MoveLeft) Move_Left();
  else if (arg == E::MoveRight) Move_Right();
  else if (arg == E::Stop) Move_Stop();
  else if (arg == E::Jump) Pet_Jump();
  else if (arg == E::SitDown && !isPc) Pet_Sit();
  else if (arg == E::ChangeBullet && isPc) Pet_Sit();  // the reload key sits the dog on the desktop
}

void PetController::SetPose(Pose pose, int idle) {
  if (!anim) return;
  // The pose's number is its index in kPoseFlags, so the enum and the array must keep the same
  // order. Writing all the flags on each call leaves exactly one of them true.
  for (int i = 0; i < static_cast<int>(std::size(kPoseFlags)); ++i) anim->SetBool(kPoseFlags[i], i == static_cast<int>(pose));
  anim->SetInteger(kIdleParameter, idle);
}

void PetController::Walk(int direction) {
  isUpRight = isSit = isCall = false;
  // The direction is -1 or +1: with a controlSpeed of 4, walking left stores -4. OnUpdate applies
  // it.
  curMoveSpeed = direction * controlSpeed;
  if (sp) sp->flipX = direction < 0;
  if (!isJump) SetPose(Pose::Run);
}

// Called repeatedly while the dog is at rest. The first call draws an idle number and notes the
// time; later calls hold the stop pose until kIdleAfter has passed, then show that same idle.
// Whoever sees the dog move must clear isStand, or the next rest would go on with the old wait and
// number.
void PetController::RestPose() {
  const double now = world().time().time;
  if (!isStand) {
    isStand = true;
    idelNum = world().random().Range(kFirstIdle, kLastIdle + 1);
    startStandTime = now;
    SetPose(Pose::Stop);
  } else if (now - startStandTime > kIdleAfter) {
    ShowAnimIdel(idelNum);
  } else {
    SetPose(Pose::Stop);
  }
}

void PetController::Move_Stop() {
  curMoveSpeed = 0;
  if (Held() || isJump) return;
  const eng::Vec2 v = rbody ? rbody->velocity() : eng::Vec2(0, 0);
  // Still sliding or falling: the idle wait has to begin anew once the dog is truly at rest.
  if (v.x != 0 || v.y != 0) {
    isStand = false;
    SetPose(Pose::Stop);
    return;
  }
  RestPose();
}

void PetController::ShowAnimIdel(int idel) { SetPose(Pose::Stop, idel); }

void PetController::Pet_Jump() {
  // Clearing comes before the jump test, so even a refused jump in mid-air releases a held pose.
  isUpRight = isSit = isCall = false;
  if (isJump) return;
  isJump = true;
  if (rbody) rbody->SetVelocity({curMoveSpeed, jumpHeight});
  SetPose(Pose::Jump);
}

void PetController::Toggle(bool& flag, Pose pose) {
  // Asking for the same pose twice releases it. The speed stays 0 until a walk command sets it
  // again.
  if (flag) {
    flag = false;  // the pose stays until the next action
    return;
  }
  // The flag refers to one of these three, so they must be cleared before it is set; the other
  // order would wipe it at once.
  isSit = isCall = isUpRight = false;
  flag = true;
  curMoveSpeed = 0;
  SetPose(pose);
}

void PetController::Pet_Sit() { Toggle(isSit, Pose::Sit); }
void PetController::Pet_Call() { Toggle(isCall, Pose::Call); }
void PetController::Pet_UpRight() { Toggle(isUpRight, Pose::UpRight); }

void PetController::OnCollisionEnter(const eng::Collision& collision) {
  if (!anim) anim = gameObject().GetComponent<eng::Animator>();
  if (!collision.gameObject) return;
  // Touching anything else, such as a wall, does not end the jump.
  if (!collision.gameObject->CompareTag(kGroundTag) && !collision.gameObject->CompareTag(kPlateTag)) return;
  if (anim) {
    anim->SetBool("run", curMoveSpeed > 0);
    anim->SetBool("stop", !(curMoveSpeed > 0));
    for (const char* flag : {"jump", "sit", "upright", "call"}) anim->SetBool(flag, false);
    anim->SetInteger(kIdleParameter, 0);
  }
  isJump = false;
}

void PetController::OnUpdate() {
  // The update that finds the hero does nothing more; moving starts with the next one. This holds
  // for a controlled dog as well.
  if (!player) {
    if (auto* hero = world().FindObjectOfType<BasePlayer>()) player = &hero->gameObject();
    return;
  }
  if (isControl) {
    if (paused) Move_Stop();
    if (!Held() && rbody) rbody->SetVelocity({curMoveSpeed, rbody->velocity().y});
    return;
  }
  // A dog told to sit does not follow after control goes back to the hero; it stays put until the
  // pose is released.
  if (isSit) return;
  eng::Transform& t = transform();
  const eng::Vec3 own = t.position();
  const eng::Vec3 target = player->transform().position();
  const float distance = std::hypot(target.x - own.x, target.y - own.y);
  if (distance > maxDis) {
    if (rbody) rbody->SetVelocity({rbody->velocity().x, 0});
    const float share = static_cast<float>(world().time().deltaTime) * speed;
    // Covers a share of the remaining sideways gap, so the dog slows as it closes in. With speed
    // 2, a frame of 0.02 s and a gap of 10, the share is 0.04 and the step 0.4.
    t.SetPosition(own + (eng::Vec3(target.x, own.y, own.z) - own) * share);
    isStand = false;
    SetPose(Pose::Run);
  } else {
    const eng::Vec2 v = rbody ? rbody->velocity() : eng::Vec2(0, 0);
    if (v.x == 0 && v.y == 0) RestPose();
    else isStand = false;
  }
  // Measured after the move above. A hero exactly level with the dog counts as being on its left.
  if (sp) sp->flipX = !(target.x - t.position().x > 0);
}

}  // namespace game
