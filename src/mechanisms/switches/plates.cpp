// The stone plate, the plate pair and the one-shot plate.
#include "mechanisms/switches/plates.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/sprite_renderer.h"
#include "mechanisms/hazards/plants.h"
#include "mechanisms/lifts/gear_lift_exit.h"
#include "mechanisms/lifts/moving_floors.h"
#include "player/pet/pet_controller.h"
#include "player/player_controller.h"
#include "services/game_manager.h"
#include "world/camera/camer_ctrol_move.h"

namespace game {
namespace {

// Turns the trigger contacts of the hero and the dog, told apart by tag, into stone, lift, wall
// and camera actions. The stone plate follows its occupant up and down, the paired plates read
// each other's occupant flags, and the one-shot plate latches on first contact. Where a one-shot
// plate pauses play, control runs pan, ShowChange, OpenGearOver, pan back, ResumeCameSmooth, and
// only that last step resumes the game. Every branch after the pause therefore has to lead there.
constexpr const char* kHero = "player";
constexpr const char* kDog = "pet_dog";

// Without a pan camera `then` runs at once, so a sequence that has paused the game still goes on
// to its resume.
void Pan(float seconds, eng::Vec3 at, std::function<void()> then, eng::GameObject* target) {
  if (CamerCtrolMove* pan = CamerCtrolMove::Main()) {
    pan->MoveTo(seconds, at, std::move(then), target);
  } else if (then) {
    then();
  }
}

}  // namespace

// --- shared -------------------------------------------------------------------------------------

void PanPlate::SetLook(const eng::PicturePath& picture) {
  // An empty picture keeps the sprite's present look, so a plate without art set does not go
  // blank.
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>())
    if (!picture.empty()) sprite->picture = picture;
}

void PanPlate::OpenGearOver() {
  // Back to the hero, unless the user drives the dog (and may still hand over to it).
  eng::GameObject* back = nullptr;
  auto* hero = world().FindObjectOfType<PlayerController>();
  // The dog is the goal only while both flags are false and a dog exists. With beControl true, or
  // with no dog in the world, the pan goes to the hero.
  if (hero && !hero->showNoChangeControl && !hero->beControl)
    if (auto* dog = world().FindObjectOfType<PetController>()) back = &dog->gameObject();
  if (!back && hero) back = &hero->gameObject();
  if (!back) {
    // Nobody to pan to: skip the move, but still restore the smoothing and resume play.
    ResumeCameSmooth();
    return;
  }
  eng::Ref<PanPlate> self(this);
  Pan(moveCameraTime, back->transform().position(), [self] {
    if (self) self->ResumeCameSmooth();
  }, back);
}

void PanPlate::ResumeCameSmooth() {
  // The two lookups are independent, so a missing follow camera does not keep the game paused.
  if (eng::CameraFollow* follow = eng::CameraFollow::Main()) CamerCtrolMove::RestoreFollowSmoothing(*follow);
  if (GameManager* gm = GameManager::Instance()) gm->ResumeGame();
}

// --- stone plate --------------------------------------------------------------------------------

void TriggerUpDownOnOff::Describe(eng::Type<TriggerUpDownOnOff>& type) {
  using Way = TriggerWay;
  type.Field("spRed", &TriggerUpDownOnOff::spRed)
      .Field("spGreen", &TriggerUpDownOnOff::spGreen)
      .Field("gtuds", &TriggerUpDownOnOff::gtuds)
      .Enum("triggerWay", &TriggerUpDownOnOff::triggerWay,
            {{"None", Way::None}, {"Player", Way::Player}, {"Dog", Way::Dog}})
      .Field("isTrigger", &TriggerUpDownOnOff::isTrigger)
      .Field("isOutTrigger", &TriggerUpDownOnOff::isOutTrigger)
      .Field("moveCameraTime", &TriggerUpDownOnOff::moveCameraTime)
      .Action("ShowChange", &TriggerUpDownOnOff::ShowChange)
      .Action("OpenGearOver", &TriggerUpDownOnOff::OpenGearOver)
      .Action("ResumeCameSmooth", &TriggerUpDownOnOff::ResumeCameSmooth);
}

void TriggerUpDownOnOff::OnStart() { SetLook(spRed); }

// Stay repeats while the contact lasts, and only the first one passes, because triggerWay is then
// no longer None. With hero and dog both on the plate, the hero leaving lowers the stone, and the
// dog's next stay finds None and raises it again.
void TriggerUpDownOnOff::OnTriggerStay(eng::Collider& other) {
  const std::string& tag = other.gameObject().tag();
  if ((tag != kDog && tag != kHero) || triggerWay != TriggerWay::None) return;
  triggerWay = tag == kDog ? TriggerWay::Dog : TriggerWay::Player;
  TiggerTarget(true);
  isOutTrigger = false;
}

void TriggerUpDownOnOff::OnTriggerExit(eng::Collider& other) {
  const std::string& tag = other.gameObject().tag();
  // Whoever leaves releases it, whoever pressed it.
  if ((tag != kDog && tag != kHero) || triggerWay == TriggerWay::None) return;
  triggerWay = TriggerWay::None;
  TiggerTarget(false);
  isTrigger = false;
}

// isTrigger blocks a repeated press and isOutTrigger a repeated release, so the stone gets one
// command per change. The flags must be set before ShowChange, which reads isTrigger to choose the
// direction.
void TriggerUpDownOnOff::TiggerTarget(bool isOpen) {
  if (isOpen) {
    if (isTrigger) return;
    isTrigger = true;
    isOutTrigger = false;
    SetLook(spGreen);
  } else {
    if (isOutTrigger) return;
    isTrigger = false;
    isOutTrigger = true;
    SetLook(spRed);
  }
  ShowChange();
}

void TriggerUpDownOnOff::ShowChange() {
  if (!gtuds) return;
  if (isTrigger) {
    gtuds->StartUp();
  } else {
    gtuds->StartDown();
  }
}

// --- plate pair ---------------------------------------------------------------------------------

void DoubleTriggerOnOff::Describe(eng::Type<DoubleTriggerOnOff>& type) {
  type.Field("other", &DoubleTriggerOnOff::other)
      .Field("isDogTrigger", &DoubleTriggerOnOff::isDogTrigger)
      .Field("isPlayerTrigger", &DoubleTriggerOnOff::isPlayerTrigger)
      .Field("isTriggered", &DoubleTriggerOnOff::isTriggered)
      .Field("addTarget", &DoubleTriggerOnOff::addTarget)
      .Field("overTarget", &DoubleTriggerOnOff::overTarget)
      .Field("downPosY", &DoubleTriggerOnOff::downPosY)
      .Field("spOn", &DoubleTriggerOnOff::spOn)
      .Field("spOff", &DoubleTriggerOnOff::spOff)
      .Action("StartTriggerDown", &DoubleTriggerOnOff::StartTriggerDown)
      .Action("ChangeCameraTarget", &DoubleTriggerOnOff::ChangeCameraTarget);
}

void DoubleTriggerOnOff::OnStart() { sr_.Reset(gameObject().GetComponent<eng::SpriteRenderer>()); }

// A plate counts one occupant: whoever comes first keeps the other's flag from being set until
// leaving. With the hero on plate A and the dog on plate B, A holds isPlayerTrigger and B
// isDogTrigger, and the next stay on a plate finds its partner's IsTriggered true and starts the
// sinking.
void DoubleTriggerOnOff::OnTriggerStay(eng::Collider& col) {
  const std::string& tag = col.gameObject().tag();
  if (tag == kDog) {
    if (isPlayerTrigger) return;
    isDogTrigger = true;
    isPlayerTrigger = false;
  } else if (tag == kHero) {
    if (isDogTrigger) return;
    isPlayerTrigger = true;
    isDogTrigger = false;
  } else {
    return;
  }
  if (isTriggered || !other || !other->IsTriggered()) return;
  StartTriggerDown();
  if (sr_ && !spOn.empty()) sr_->picture = spOn;
  // Latched for good on this plate, so further stays during the 10 s do not start the moves again.
  isTriggered = true;
}

// Clears only the occupant flag. A sinking already started goes on, since isTriggered is left as
// it is.
void DoubleTriggerOnOff::OnTriggerExit(eng::Collider& col) {
  const std::string& tag = col.gameObject().tag();
  if (tag == kDog) isDogTrigger = false;
  if (tag == kHero) isPlayerTrigger = false;
}

void DoubleTriggerOnOff::StartTriggerDown() {
  if (eng::CameraFollow* follow = eng::CameraFollow::Main()) {
    follow->overallOffset = {0, 0};
    if (addTarget) follow->AddCameraTarget(*addTarget, 1, 1, 0, {0, 0});
  }
  eng::Scheduler& s = world().scheduler();
  // The parent is moved, not the plate itself, so whatever else hangs under that parent sinks
  // along. downPosY is thus a height in the space of the parent's own parent.
  if (eng::GameObject* mine = gameObject().transform().parent() ? &gameObject().transform().parent()->gameObject() : nullptr)
    s.LocalMoveY(*mine, downPosY, kSinkSeconds).SetEase(eng::Ease::Linear);
  eng::Transform* theirs = other ? other->gameObject().transform().parent() : nullptr;
  if (!theirs) {
    // This plate's parent is already sinking here, but ChangeCameraTarget hangs on the partner's
    // move, so the hand-over of control does not follow.
    eng::log::Error("{}: the paired plate has no parent to sink", Path());
    return;
  }
  eng::Ref<DoubleTriggerOnOff> self(this);
  // Both moves last kSinkSeconds, so the end of the partner's move stands for the end of both.
  s.LocalMoveY(theirs->gameObject(), downPosY, kSinkSeconds).SetEase(eng::Ease::Linear).OnComplete([self] {
    if (self) self->ChangeCameraTarget();
  });
}

// Ends the dog's control. Setting both hero flags also makes PanPlate::OpenGearOver choose the
// hero for later pans, because it goes to the dog only while both are false.
void DoubleTriggerOnOff::ChangeCameraTarget() {
  if (eng::CameraFollow* follow = eng::CameraFollow::Main())
    if (overTarget) follow->AddCameraTarget(*overTarget, 1, 1, 0, {0, 0});
  if (auto* hero = world().FindObjectOfType<PlayerController>()) {
    hero->beControl = true;
    hero->showNoChangeControl = true;
    hero->ShowPetDog();
  }
  if (auto* dog = world().FindObjectOfType<PetController>()) {
    dog->UnSubscribeEvent();
    dog->isControl = false;
  }
}

// --- one-shot plate -----------------------------------------------------------------------------

void GearFeetTrigger::Describe(eng::Type<GearFeetTrigger>& type) {
  using Way = TriggerWay;
  using Target = TargetType;
  type.Enum("triggerWay", &GearFeetTrigger::triggerWay, {{"Player", Way::Player}, {"Dog", Way::Dog}})
      .Enum("targetType", &GearFeetTrigger::targetType,
            {{"StonePillar", Target::StonePillar}, {"Lift", Target::Lift}, {"Baffle", Target::Baffle}})
      .Field("target", &GearFeetTrigger::target)
      .Field("endPos", &GearFeetTrigger::endPos)
      .Field("moveCameraTime", &GearFeetTrigger::moveCameraTime)
      .Field("isTrigger", &GearFeetTrigger::isTrigger)
      .Field("spRed", &GearFeetTrigger::spRed)
      .Field("spGreen", &GearFeetTrigger::spGreen)
      .Action("TiggerTarget", &GearFeetTrigger::TiggerTarget)
      .Action("ShowChange", &GearFeetTrigger::ShowChange)
      .Action("OpenGearOver", &GearFeetTrigger::OpenGearOver)
      .Action("ResumeCameSmooth", &GearFeetTrigger::ResumeCameSmooth);
}

void GearFeetTrigger::OnStart() { SetLook(spRed); }

// Called on every stay of the chosen character; the isTrigger latch in TiggerTarget makes it act
// once. The other character has no effect.
void GearFeetTrigger::OnTriggerStay(eng::Collider& other) {
  if (other.gameObject().tag() == (triggerWay == TriggerWay::Dog ? kDog : kHero)) TiggerTarget();
}

void GearFeetTrigger::TiggerTarget() {
  if (isTrigger) return;
  // Set before the target is checked, so a plate without one turns green and logs its error once,
  // not on every stay.
  isTrigger = true;
  SetLook(spGreen);
  if (!target) {
    eng::log::Error("{}: the plate has no target", Path());
    return;
  }
  // Leaves before the pause and the pan, so this case needs no OpenGearOver to resume play.
  if (targetType == TargetType::Baffle) {
    if (auto* wall = target->GetComponent<GearPlantWall>()) wall->StartDestory();
    return;
  }
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
  eng::Ref<GearFeetTrigger> self(this);
  // With the default moveCameraTime of 1, a pillar takes 1 s to reach, 1 s to rise and 1 s to pan
  // back, 3 s in all; a lift is shown for 2 s, which makes 4.
  Pan(moveCameraTime, target->transform().position(), [self] {
    if (self) self->ShowChange();
  }, nullptr);
}

void GearFeetTrigger::ShowChange() {
  eng::Ref<GearFeetTrigger> self(this);
  auto over = [self] {
    if (self) self->OpenGearOver();
  };
  // The target may have gone during the pan; the sequence then goes straight to its end, so the
  // game does not stay paused.
  if (!target) return over();
  if (targetType == TargetType::StonePillar) {
    world().scheduler().LocalMoveY(*target, endPos, kPillarSeconds).SetEase(eng::Ease::Linear).OnComplete(over);
  } else if (targetType == TargetType::Lift) {
    if (auto* lift = target->GetComponent<GearLiftExit>()) lift->StartOpen();
    // The wait is fixed and does not depend on the lift, so the camera returns even if the target
    // carries no GearLiftExit.
    world().scheduler().DelayedCall(*this, kLiftShowSeconds, over);
  }
}

}  // namespace game
