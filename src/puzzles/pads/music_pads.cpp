// The music pads.
#include "puzzles/pads/music_pads.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera_follow.h"
#include "engine/render/sprite_renderer.h"
#include "mechanisms/hazards/electric.h"
#include "player/pet/pet_controller.h"
#include "services/game_manager.h"
#include "services/sound_manager.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

GearTriggerMusic* PadOf(const eng::Ref<eng::GameObject>& o) { return o ? o->GetComponent<GearTriggerMusic>() : nullptr; }

// The clip's name is the id in decimal: id 3 plays "3". Without a sound manager the note is
// skipped.
void PlayClip(int id) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(std::to_string(id));
}

}  // namespace

// --- puzzle --------------------------------------------------------------------------------------

void GearMusicTip::Describe(eng::Type<GearMusicTip>& type) {
  type.Base<SwitchSequence>()
      .Field("target", &GearMusicTip::target)
      .Field("playerWall", &GearMusicTip::playerWall)
      .Field("ladderGround", &GearMusicTip::ladderGround)
      .Field("orderRightArr1", &GearMusicTip::orderRightArr1)
      .Field("orderRightArr2", &GearMusicTip::orderRightArr2)
      .Field("orderRightArr3", &GearMusicTip::orderRightArr3)
      .Field("triggerObjs", &GearMusicTip::triggerObjs)
      .Field("isOpenedStage1", &GearMusicTip::isOpenedStage1)
      .Field("isOpenedStage2", &GearMusicTip::isOpenedStage2)
      .Field("isOpenedStage3", &GearMusicTip::isOpenedStage3)
      .Field("tipSpShow", &GearMusicTip::tipSpShow)
      .Field("tipSpHide", &GearMusicTip::tipSpHide)
      .Field("tef", &GearMusicTip::tef)
      .Action("CheckOpened", &GearMusicTip::CheckOpened)
      .Action("MoveTarget", &GearMusicTip::MoveTarget)
      .Action("AnimOver", &GearMusicTip::AnimOver)
      .Action("OpenOver", &GearMusicTip::OpenOver)
      .Action("ResumeCameSmooth", &GearMusicTip::ResumeCameSmooth);
}

void GearMusicTip::OnStart() {
  // Every id the stages ask for needs a pad and a lamp, or the stage can never be shown or done.
  for (const std::vector<int>* order : {&orderRightArr1, &orderRightArr2, &orderRightArr3}) {
    if (order->empty()) eng::log::Error("{}: a stage with no order", Path());
    for (int id : *order) {
      const bool padded = std::any_of(triggerObjs.begin(), triggerObjs.end(), [id](const auto& o) {
        return PadOf(o) && PadOf(o)->orderId == id;
      });
      if (!padded) eng::log::Error("{}: no pad has the id {} a stage asks for", Path(), id);
      if (!Lamp(id)) eng::log::Error("{}: no lamp {} under '{}'", Path(), id, kLampsName);
    }
  }
  // Hidden until AnimOver shows it in the finale.
  if (ladderGround) ladderGround->SetActive(false);
  // The first play starts without waiting out the ten seconds.
  StartRoutine(ShowTipLight(), "ShowTipLight");
}

// Looked up at each call, so a dog that appears or goes later is taken into account; without one
// the base class decides.
eng::GameObject* GearMusicTip::ControlledCharacter() const {
  if (auto* dog = world().FindObjectOfType<PetController>()) return &dog->gameObject();
  return SwitchSequence::ControlledCharacter();
}

// The first unset flag decides, so a later flag has no effect while an earlier one is false.
int GearMusicTip::Stage() const {
  if (!isOpenedStage1) return 0;
  if (!isOpenedStage2) return 1;
  if (!isOpenedStage3) return 2;
  return 3;
}

const std::vector<int>& GearMusicTip::CurrentOrder() const {
  // Static so that the returned reference stays valid after the call.
  static const std::vector<int> kNone;
  switch (Stage()) {
    case 0: return orderRightArr1;
    case 1: return orderRightArr2;
    case 2: return orderRightArr3;
    default: return kNone;
  }
}

// Ids count from 1 and children from 0: with four lamps, ids 1 to 4 map to children 0 to 3, while
// 0 and 5 give null. The order of the children in the layout is therefore part of the puzzle.
eng::SpriteRenderer* GearMusicTip::Lamp(int id) const {
  eng::GameObject* lamps = gameObject().FindChild(kLampsName);
  if (!lamps || id < 1 || id > lamps->transform().childCount()) return nullptr;
  return lamps->transform().GetChild(id - 1)->gameObject().GetComponent<eng::SpriteRenderer>();
}

// The ten seconds run from the start of one play to the start of the next: four ids take about 2
// s, leaving a wait of about 8 s. The order is read afresh each round, so a new stage shows at the
// next play. The loop ends once `isOpened` is set, though a play under way still finishes.
eng::Routine GearMusicTip::ShowTipLight() {
  while (!isOpened) {
    const double started = world().time().time;
    // A play runs to its end before the next starts, whatever the dog does meanwhile.
    co_await ShowOrderLight(CurrentOrder());
    const double left = kHintEverySeconds - (world().time().time - started);
    // An order of more than twenty ids outlasts the ten seconds; the clamp then starts the next
    // play without a negative wait.
    co_await eng::Seconds(std::max(left, 0.0));
  }
}

// Takes the list by value, so the routine holds its own copy across its waits.
eng::Routine GearMusicTip::ShowOrderLight(std::vector<int> order) {
  for (int id : order) {
    eng::SpriteRenderer* lamp = Lamp(id);
    if (lamp && !tipSpShow.empty()) lamp->SetPicture(tipSpShow.path);
    PlayClip(id);
    co_await eng::Seconds(kLampSeconds);
    // Fetched again because the lamp may have gone during the wait.
    lamp = Lamp(id);
    if (lamp && !tipSpHide.empty()) lamp->SetPicture(tipSpHide.path);
  }
}

// Clears the pads' flags as well as their looks. A pad the dog is still standing on is thus open
// to a new press at the next OnTriggerStay.
void GearMusicTip::TurnAllOff() {
  for (const auto& o : triggerObjs)
    if (GearTriggerMusic* pad = PadOf(o)) {
      pad->SetLook(pad->spOff);
      pad->isTrigger = false;
    }
}

// For the order 2, 1, 3 a press of pad 3 needs pads 2 and 1 lit, while pad 2 needs nothing. An id
// outside the current order is always wrong. Where several pads share an earlier id, all of them
// must be lit.
bool GearMusicTip::CheckOrderIsRight(GearTriggerMusic& pad) {
  if (isOpened) return false;
  if (Stage() == 3) return true;
  const std::vector<int>& order = CurrentOrder();
  // Judged at the id's first place: every id before it must have its pads lit.
  const auto at = std::find(order.begin(), order.end(), pad.orderId);
  bool right = at != order.end();
  for (auto before = order.begin(); right && before != at; ++before)
    for (const auto& o : triggerObjs)
      if (GearTriggerMusic* other = PadOf(o); other && other->orderId == *before && !other->isTrigger) right = false;
  if (!right) {
    TurnAllOff();
    return false;
  }
  // May finish the stage and turn every pad off, this one included; the press still counts as
  // right.
  CheckOpened();
  return true;
}

void GearMusicTip::CheckOpened() {
  if (isOpened) return;
  const std::vector<int>& order = CurrentOrder();
  // Without this an empty order would count as complete, since no pad could hold it back. It also
  // stops the call once all three stages are done.
  if (order.empty()) return;
  // Pads whose id is not in the order are passed over. An id listed twice needs its pads lit only
  // once.
  for (const auto& o : triggerObjs)
    if (GearTriggerMusic* pad = PadOf(o);
        pad && !pad->isTrigger && std::find(order.begin(), order.end(), pad->orderId) != order.end())
      return;
  switch (Stage()) {
    case 0: isOpenedStage1 = true; break;
    case 1: isOpenedStage2 = true; break;
    // Reached only in the third stage, as the finished state has an empty order and has already
    // returned.
    default: isOpenedStage3 = true; break;
  }
  // The next stage must start with every pad out, or presses from this one would count towards it.
  TurnAllOff();
  if (isOpenedStage3) RunFinale();
}

void GearMusicTip::RunFinale() {
  // Set first: it ends the hint loop and makes CheckOrderIsRight and CheckOpened return at once,
  // so the finale cannot start twice. The pause and the hidden HUD that follow are undone only at
  // the end of the chain, in ResumeCameSmooth and OpenOver.
  isOpened = true;
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
  HideHud();
  OpenGear();
}

// Each finale step starts the next from its callback: pan, MoveTarget, AnimOver, OpenOver, pan
// back, ResumeCameSmooth. A missing target skips to AnimOver rather than stopping, since a broken
// chain would leave the game paused.
void GearMusicTip::OpenGear() {
  if (!target) {
    eng::log::Error("{}: no target to turn; the finale goes on without it", Path());
    AnimOver();
    return;
  }
  PanTo(kTargetPanSeconds, *target, [this] { MoveTarget(); });
}

void GearMusicTip::MoveTarget() {
  // Tested again because the target may have gone during the 1.5 s pan.
  if (!target) {
    AnimOver();
    return;
  }
  eng::Ref<GearMusicTip> self(this);
  world().scheduler().Rotate(*target, kTurnDegrees, kTurnSeconds).OnComplete([self] {
    if (self) self->AnimOver();
  });
}

// Runs with whatever parts exist; a missing spark floor is logged and the chain goes on after 2 s.
void GearMusicTip::AnimOver() {
  if (tef) tef->StartTrap();
  else eng::log::Error("{}: no spark floor to start", Path());
  if (ladderGround) ladderGround->SetActive(true);
  After(kOverSeconds, [this] { OpenOver(); });
}

void GearMusicTip::OpenOver() {
  ShowHud();
  if (playerWall) playerWall->SetActive(false);
  PanBack(kBackSeconds, [this] { ResumeCameSmooth(); });
}

void GearMusicTip::ResumeCameSmooth() {
  // Only the smoothing depends on the camera's follow component; the game resumes with or without
  // it.
  if (eng::CameraFollow* follow = Follow()) RestoreSmoothing(*follow);
  ResumeGame();
}

// --- pad -----------------------------------------------------------------------------------------

void GearTriggerMusic::Describe(eng::Type<GearTriggerMusic>& type) {
  type.Field("orderId", &GearTriggerMusic::orderId)
      .Field("gmt", &GearTriggerMusic::gmt)
      .Field("spOn", &GearTriggerMusic::spOn)
      .Field("spOff", &GearTriggerMusic::spOff)
      .Field("sp", &GearTriggerMusic::sp)
      .Field("isTrigger", &GearTriggerMusic::isTrigger)
      .Action("TriggerGearLight", &GearTriggerMusic::TriggerGearLight);
}

void GearTriggerMusic::OnStart() {
  if (!sp) sp.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
  if (!gmt) eng::log::Error("{}: a music pad that belongs to no puzzle", Path());
}

void GearTriggerMusic::SetLook(const eng::PicturePath& picture) {
  if (sp && !picture.empty()) sp->SetPicture(picture.path);
}

void GearTriggerMusic::PlayNote() { PlayClip(orderId); }

void GearTriggerMusic::TriggerGearLight() {
  if (isTrigger || !gmt) return;
  // Set before judging because CheckOpened counts this pad among the lit ones; set afterwards, the
  // last press could never complete a stage. A wrong press has it cleared again by TurnAllOff.
  isTrigger = true;
  if (gmt->CheckOrderIsRight(*this)) {
    // Runs after CheckOpened, so the press that completes a stage leaves this pad with its lit
    // picture although its flag has just been cleared.
    SetLook(spOn);
    PlayNote();
  } else {
    SetLook(spOff);
  }
}

void GearTriggerMusic::OnTriggerStay(eng::Collider& other) {
  if (other.gameObject().tag() == kDogTag) TriggerGearLight();
}

void GearTriggerMusic::OnTriggerExit(eng::Collider& other) {
  if (other.gameObject().tag() != kDogTag || !isTrigger || !gmt) return;
  // Unlike a cage pad, the flag here is the lit state itself, so a right pad keeps it after the
  // dog leaves.
  isTrigger = gmt->CheckOrderIsRight(*this);
}

}  // namespace game
