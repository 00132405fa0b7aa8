// The housing's sequence and the machine's two entrances.
#include "bosses/lab/machine_continer.h"

#include "bosses/lab/missiile_boss.h"
#include "bosses/lab/rebot_boss.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "services/sound_manager.h"

namespace game {

void MachineContiner::Describe(eng::Type<MachineContiner>& type) {
  type.Field("upWheel", &MachineContiner::upWheel)
      .Field("downWheel", &MachineContiner::downWheel)
      .Field("upDoor", &MachineContiner::upDoor)
      .Field("downDoor", &MachineContiner::downDoor)
      .Field("upDoorY", &MachineContiner::upDoorY)
      .Field("downDoorY", &MachineContiner::downDoorY)
      .Field("video", &MachineContiner::video)
      .Field("missileMachine", &MachineContiner::missileMachine)
      .Field("machineRebot", &MachineContiner::machineRebot)
      .Field("pointA", &MachineContiner::pointA)
      .Field("pointB", &MachineContiner::pointB)
      .Field("diePs", &MachineContiner::diePs)
      .Field("moveInAnim", &MachineContiner::moveInAnim)
      .Action("StartMissileMachine", &MachineContiner::StartMissileMachine)
      .Action("StartMissle", &MachineContiner::StartMissle)
      .Action("StartMachineRobot", &MachineContiner::StartMachineRobot)
      .Action("ActiveRebot", &MachineContiner::ActiveRebot)
      .Action("StopMissileMachine", &MachineContiner::StopMissileMachine);
}

// A wheel turns as long as its animator is enabled; a missing wheel or animator is passed over.
void MachineContiner::Wheel(const eng::Ref<eng::GameObject>& wheel, bool on) {
  if (wheel)
    if (auto* a = wheel->GetComponent<eng::Animator>()) a->SetEnabled(on);
}

// The wheels stand still until StartMachineRobot.
void MachineContiner::OnStart() {
  Wheel(upWheel, false);
  Wheel(downWheel, false);
}

// First step of the missile machine's entrance, taken once. From here MissleAnim plays "amazed",
// slides, and in MoveOver calls StartMissle, which sends the real machine out.
void MachineContiner::StartMissileMachine() {
  if (isStart) return;
  isStart = true;
  if (moveInAnim)
    if (auto* slide = moveInAnim->GetComponent<MissleAnim>()) slide->StartMoveIn();
  // The drop is measured from the door's present height, while StartMachineRobot later moves it to
  // the fixed downDoorY.
  if (downDoor)
    world().scheduler().LocalMoveY(*downDoor, downDoor->transform().localPosition().y - kDownDoorDrop,
                                   kDownDoorSeconds);
}

void MachineContiner::StartMissle() {
  if (missileMachine)
    if (auto* machine = missileMachine->GetComponent<MissiileBoss>()) machine->MoveOut();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGaudio(kMusic);
}

// Opens both doors over the same time, but only the lower one's arrival releases the robot.
// Without a lower door there is no arrival to wait for, so the robot is released directly.
void MachineContiner::StartMachineRobot() {
  Wheel(upWheel, true);
  Wheel(downWheel, true);
  if (video) video->SetActive(false);
  eng::Scheduler& s = world().scheduler();
  if (upDoor) s.LocalMoveY(*upDoor, upDoorY, kOpenSeconds);
  eng::Ref<MachineContiner> self(this);
  if (!downDoor) {
    eng::log::Error("{}: no down door; the robot comes out at once", Path());
    ActiveRebot();
    return;
  }
  s.LocalMoveY(*downDoor, downDoorY, kOpenSeconds).OnComplete([self] {
    if (self) self->ActiveRebot();
  });
}

// The housing's removal is booked first, so it goes even when no robot is found. The delay keeps
// it alive for the rest of this call.
void MachineContiner::ActiveRebot() {
  world().Destroy(&gameObject(), kGoneSeconds);
  if (machineRebot) {
    if (auto* robot = machineRebot->GetComponent<RebotBossContiner>()) {
      robot->ActivedRebot();
      return;
    }
  }
  eng::log::Error("{}: no robot to hand the fight to", Path());
}

// Ends the machine's routines before hiding it, so none is left to carry on its attack.
void MachineContiner::StopMissileMachine() {
  if (!missileMachine) return;
  if (auto* machine = missileMachine->GetComponent<MissiileBoss>()) machine->StopAllRoutines();
  missileMachine->SetActive(false);
}

// The two points are opposite corners of the area; with either unset nobody counts as inside.
bool MachineContiner::CheckPlayerIn() const {
  if (!pointA || !pointB) return false;
  const eng::Vec3 a = pointA->transform().position(), b = pointB->transform().position();
  return eng::Physics2D::Of(world()).OverlapArea({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({"player"})) != nullptr;
}

// Detached first, so that the effect is not removed along with the housing.
void MachineContiner::ShowDiePs() {
  if (!diePs) return;
  diePs->transform().SetParent(nullptr, true);
  diePs->SetActive(true);
}

// --- the machine's entrances -----------------------------------------------------------------

void MissleAnim::Describe(eng::Type<MissleAnim>& type) {
  type.Action("StartMoveIn", &MissleAnim::StartMoveIn)
      .Action("AnimCallAmazedOver", &MissleAnim::AnimCallAmazedOver)
      .Action("MoveOver", &MissleAnim::MoveOver);
}

void MissleAnim::OnCreate() { animator = gameObject().GetComponent<eng::Animator>(); }

void MissleAnim::StartMoveIn() {
  if (animator) animator->Play("amazed");
}

// Runs at the end of "amazed". The slide goes kSlide to the left of the present local position,
// and its completion, not a clip event, leads to MoveOver.
void MissleAnim::AnimCallAmazedOver() {
  if (animator) animator->Play("move");
  eng::Ref<MissleAnim> self(this);
  world()
      .scheduler()
      .LocalMoveX(gameObject(), transform().localPosition().x - kSlide, kSlideSeconds)
      .OnComplete([self] {
        if (self) self->MoveOver();
      });
}

// Hands over from this sliding figure to the machine that fights: the housing is told to start it,
// then the figure is removed, even if no housing was found.
void MissleAnim::MoveOver() {
  if (animator) animator->Play("stop");
  if (auto* housing = world().FindObjectOfType<MachineContiner>()) {
    housing->StartMissle();
  } else {
    eng::log::Error("{}: no machine housing to start", Path());
  }
  world().Destroy(&gameObject());
}

void MissleOutAnim::Describe(eng::Type<MissleOutAnim>& type) {
  type.Action("MoveOut", &MissleOutAnim::MoveOut).Action("AnimaCallOver", &MissleOutAnim::AnimaCallOver);
}

// Switched off at creation, so the clip waits for MoveOut instead of playing as soon as the scene
// runs.
void MissleOutAnim::OnCreate() {
  animator = gameObject().GetComponent<eng::Animator>();
  if (animator) animator->SetEnabled(false);
}

void MissleOutAnim::MoveOut() {
  if (animator) animator->SetEnabled(true);
}

// Switching the animator off holds the last picture. A repeated event is harmless to the sequence,
// as StartMissileMachine acts only the first time.
void MissleOutAnim::AnimaCallOver() {
  if (animator) animator->SetEnabled(false);
  if (auto* housing = world().FindObjectOfType<MachineContiner>()) housing->StartMissileMachine();
}

}  // namespace game
