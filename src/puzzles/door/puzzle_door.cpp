/*
 * Runs a stone door that stays shut until a wheel puzzle is solved, together with the panel that
 * shows the puzzle. The door pauses the game and opens the panel when the saved mission stands at
 * the puzzle step and the hero is in reach. Once the right wheels are in their slots, the panel
 * turns them and publishes PuzzleDoorEvent. The door hears it, lifts the stone, then enables its
 * trigger and raises the mission happening. That event is the panel's only message to the door,
 * and on a later start the door reads its state from the mission progress.
 */
#include "puzzles/door/puzzle_door.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "puzzles/drag/drag_drop.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/happenings.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "services/sound_manager.h"

namespace game {
namespace {

bool IsPc() { return ConfigManager::Instance()->isPc; }

bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeSelf(); }

// Template references may be unset, so an empty one is skipped.
void SetShown(const eng::Ref<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

// --- the door ---------------------------------------------------------------------------------------

void PuzzleDoor::Describe(eng::Type<PuzzleDoor>& type) {
  type.Implements<IPuzzleTipDoor, IShopPuzzleDoor>();
  type.Base<GoDoor>()
      .Field("puzzleBtn", &PuzzleDoor::puzzleBtn)
      .Field("puzzlePanel", &PuzzleDoor::puzzlePanel)
      .Field("pp", &PuzzleDoor::pp)
      .Field("goDoorSp", &PuzzleDoor::goDoorSp)
      .Field("rightSp", &PuzzleDoor::rightSp)
      .Field("fingerTip", &PuzzleDoor::fingerTip)
      .Field("fingerTipPc", &PuzzleDoor::fingerTipPc)
      .Field("openStoneSound", &PuzzleDoor::openStoneSound)
      .Action("OpenPuzzlePanel", &PuzzleDoor::OpenPuzzlePanel)
      .Action("ShopTipDoor", &PuzzleDoor::ShopTipDoor)
      .Action("OpenDoor", &PuzzleDoor::OpenDoor);
}

void PuzzleDoor::OnStart() {
  GoDoor::OnStart();
  // Follows the base start so that the trigger and stone end up as the mission progress demands.
  SetDoorStatus();
  EventService::Instance().GetEvent<PuzzleDoorEvent>().Subscribe(this, &PuzzleDoor::OpenDoor);
  subscribed_ = true;
}

void PuzzleDoor::OnDestroy() {
  // OpenDoor also unsubscribes, and the flag keeps that from being done twice.
  if (subscribed_) EventService::Instance().GetEvent<PuzzleDoorEvent>().UnSubscribe(this, &PuzzleDoor::OpenDoor);
  subscribed_ = false;
  GoDoor::OnDestroy();
}

void PuzzleDoor::OnUpdate() {
  if (IsPc()) PcCheck();
}

// Both tests must hold for the door to be shut. If kMission were 20 with no mission following,
// opensAt would be 21: reaching mission 21 opens it, and so does mission 20 reaching kOpenStatus.
bool PuzzleDoor::closed() const {
  MemeryManager& save = MemeryManager::Instance();
  // Open from the mission the door's rise makes current on.
  const int opensAt = MissionService::NextOf(happening::kStoneDoorOpened, kMission).value_or(kMission + 1);
  return save.memeryData.curMissionId < opensAt && save.GetMainMission(kMission).missionStatus < kOpenStatus;
}

void PuzzleDoor::SetTrigger(bool on) {
  // Switches each collider on the door's object. The reach test still works while they are off,
  // because it looks for the player's collider and not the door's.
  for (eng::Collider* area : gameObject().GetComponents<eng::Collider>()) area->SetEnabled(on);
}

void PuzzleDoor::SetDoorStatus() {
  // The button's visibility doubles as the sign that the puzzle can still be opened: PcCheck and
  // OpenPuzzlePanel both test it.
  SetShown(puzzleBtn, false);
  if (closed()) {
    SetTrigger(false);
    SetShown(puzzleBtn, true);
    return;
  }
  SetTrigger(true);
  SetShown(goDoorSp, false);
  SetShown(fingerTip, false);
  SetShown(fingerTipPc, false);
}

bool PuzzleDoor::CheckReachOpenArea() {
  const eng::Vec3 p = transform().position();
  // The area has no height: it is a line at the door's own y, from its x to x + kReach. At x 100
  // with a reach of 50 it would cover 100 to 150.
  return eng::Physics2D::Of(world()).OverlapArea({p.x, p.y}, {p.x + kReach, p.y}, eng::Layers::Mask({"player"})) !=
         nullptr;
}

void PuzzleDoor::PcCheck() {
  if (Shown(puzzleBtn) && world().input().GetKeyDown(eng::Key::E) && CheckReachOpenArea()) TryOpenPanel();
}

void PuzzleDoor::OpenPuzzlePanel() {
  // On the desktop the E key polled in PcCheck opens the panel, so the on-screen button is ignored
  // there.
  if (IsPc()) return;
  if (Shown(puzzleBtn) && CheckReachOpenArea()) TryOpenPanel();
}

void PuzzleDoor::TryOpenPanel() {
  const MainMission& mission = MemeryManager::Instance().GetCurMainMission();
  // Only the puzzle step of this door's mission opens the panel, and pp stops a second press from
  // making another.
  if (mission.missionId != kMission || mission.missionStatus != kPuzzleStatus || pp) return;
  // The pause first: it holds only the tweens that exist, not the panel's own.
  GameManager* gm = GameManager::Instance();
  if (gm) gm->PauseGame();
  eng::GameObject* panel = puzzlePanel.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(puzzlePanel.path);
  if (!panel) {
    eng::log::Error("{}: no wheel panel '{}' to open", Path(), puzzlePanel.path);
    // Undoes the pause taken above; without it a missing panel would leave the game halted with
    // nothing to close.
    if (gm) gm->ResumeGame();
    return;
  }
  pp = panel;
  panel->SetActive(true);
}

void PuzzleDoor::ShopTipDoor() {
  // A pulse already running is left alone, so repeated calls do not stack tweens on the stone.
  if (!goDoorSp || world().scheduler().IsTweening(goDoorSp.get())) return;
  SetShown(IsPc() ? fingerTipPc : fingerTip, true);
  SetShown(IsPc() ? fingerTip : fingerTipPc, false);
  auto* sprite = goDoorSp->GetComponent<eng::SpriteRenderer>();
  if (!sprite) return;
  eng::Ref<eng::SpriteRenderer> ref(sprite);
  // The pulse swings between the stone's present alpha and 1: from 0.4 it goes up to 1 and back,
  // and it repeats until OpenDoor kills it.
  eng::Color to = sprite->color;
  to.a = 1;
  // Tweened on the stone's object, so a running pulse is seen and is cancelled with it.
  world()
      .scheduler()
      .To<eng::Color>(
          goDoorSp.get(), [ref] { return ref ? ref->color : eng::Color::White(); },
          [ref](const eng::Color& c) {
            if (ref) ref->color = c;
          },
          to, kPulseSeconds)
      .SetLoops(-1, eng::LoopType::PingPong);
}

void PuzzleDoor::OpenDoor() {
  SetShown(puzzleBtn, false);
  SetShown(fingerTip, false);
  SetShown(fingerTipPc, false);
  if (openStoneSound) openStoneSound->Play();
  // Dropped before the rise starts, so a second event cannot lift the stone again.
  if (subscribed_) EventService::Instance().GetEvent<PuzzleDoorEvent>().UnSubscribe(this, &PuzzleDoor::OpenDoor);
  subscribed_ = false;
  if (!goDoorSp) {
    ResetDoorStatus();
    return;
  }
  // Has to come before the colour and the move. A live pulse would overwrite the white, and
  // killing the stone's tweens later would stop the rise as well.
  world().scheduler().KillTarget(goDoorSp.get());
  if (auto* sprite = goDoorSp->GetComponent<eng::SpriteRenderer>()) {
    if (!rightSp.empty()) sprite->SetPicture(rightSp.path);
    sprite->color = eng::Color::White();
  }
  eng::Ref<PuzzleDoor> self(this);
  world()
      .scheduler()
      .MoveY(*goDoorSp, goDoorSp->transform().position().y + kRise, kRiseSeconds)
      .OnComplete([self] {
        if (self) self->ResetDoorStatus();
      });
}

// Runs after the rise, or at once when there is no stone. The happening comes last, when the way
// is already open.
void PuzzleDoor::ResetDoorStatus() {
  SetTrigger(true);
  SetShown(goDoorSp, false);
  SetShown(puzzleBtn, false);
  MissionService::RaiseFor(happening::kStoneDoorOpened, kMission);
}

// --- the wheel panel --------------------------------------------------------------------------------

void PuzzleDoorPanel::Describe(eng::Type<PuzzleDoorPanel>& type) {
  type.Base<PuzzlePanel>()
      .Field("continer1", &PuzzleDoorPanel::continer1)
      .Field("continer2_0", &PuzzleDoorPanel::continer2_0)
      .Field("continer2_1", &PuzzleDoorPanel::continer2_1)
      .Field("continer3", &PuzzleDoorPanel::continer3)
      .Field("continer4_0", &PuzzleDoorPanel::continer4_0)
      .Field("continer4_1", &PuzzleDoorPanel::continer4_1)
      .Field("fixedImg", &PuzzleDoorPanel::fixedImg)
      .Field("srs", &PuzzleDoorPanel::srs)
      .Field("lightRedSp", &PuzzleDoorPanel::lightRedSp)
      .Field("lightBlueSp", &PuzzleDoorPanel::lightBlueSp)
      .Field("startRateSound", &PuzzleDoorPanel::startRateSound)
      .Field("btnSound", &PuzzleDoorPanel::btnSound)
      .Action("StopPuzzleDoor", &PuzzleDoorPanel::StopPuzzleDoor);
}

std::array<eng::GameObject*, 6> PuzzleDoorPanel::Slots() const {
  return {continer1.get(), continer2_0.get(), continer2_1.get(), continer3.get(), continer4_0.get(), continer4_1.get()};
}

void PuzzleDoorPanel::OnEnable() {
  PuzzlePanel::OnEnable();
  // The lamps go back to red each time the panel is enabled; SolveAnimation turns them to the lit
  // picture.
  for (const auto& lamp : srs)
    if (lamp && !lightRedSp.empty()) lamp->sprite = lightRedSp;
}

void PuzzleDoorPanel::CheckCorrect() {
  if (isCorrect) return;
  const auto slots = Slots();
  // Slots of the same wanted id take either wheel of it: the ids are equal.
  if (CountWanted(slots, kWanted) != static_cast<int>(std::size(kWanted))) return;
  // Set before the animation so that a later check cannot start it again; locking the pieces keeps
  // the wheels in place while they turn.
  isCorrect = true;
  LockPieces(slots);
  SolveAnimation();
}

void PuzzleDoorPanel::SolveAnimation() {
  if (startRateSound)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioEffect(*startRateSound);
  // Leaving now would close the panel without publishing the event, so the return button is
  // disabled until the turns end.
  if (returnBtn) returnBtn->interactable = false;
  eng::Scheduler& s = world().scheduler();
  // A full turn each, some one way and some the other; the last one's end opens the door.
  const std::pair<eng::GameObject*, float> turns[] = {
      {continer2_1.get(), 360}, {continer3.get(), -360},  {fixedImg.get(), 360},    {continer1.get(), -360},
      {continer2_0.get(), 360}, {continer4_1.get(), -360}, {continer4_0.get(), 360}};
  // The turns start together and last equally long. An unset ring is skipped, and fixedImg turns
  // too although it is not a slot.
  for (const auto& [ring, degrees] : turns)
    if (ring) {
      eng::Tween t = s.RotateBy(*ring, degrees, kTurnSeconds).SetEase(eng::Ease::InCubic);
      if (ring == continer4_0.get())
        t.OnComplete([self = eng::Ref<PuzzleDoorPanel>(this)] {
          if (self) self->OpenPuzzleDoor();
        });
    }
  // The opening hangs on this ring's tween, so without the ring it is called directly.
  if (!continer4_0) OpenPuzzleDoor();
  // Lamp i lights after kLampSeconds[i], and the shorter list sets the limit: five lamps with
  // three times would light only the first three.
  for (size_t i = 0; i < srs.size() && i < std::size(kLampSeconds); ++i) {
    eng::Ref<eng::ui::Image> lamp = srs[i];
    eng::PicturePath lit = lightBlueSp;
    s.DelayedCall(*this, kLampSeconds[i], [lamp, lit] {
      if (lamp && !lit.empty()) lamp->sprite = lit;
    });
  }
}

void PuzzleDoorPanel::OpenPuzzleDoor() {
  // A panel hidden before the turns finished neither closes again nor opens the door.
  if (!gameObject().activeInHierarchy()) return;
  eng::Ref<PuzzleDoorPanel> self(this);
  ShrinkAway([self] {
    if (self) self->Close(0);
  });
  // Published without waiting for the shrinking, so the stone can begin to rise while the panel is
  // still going away.
  EventService::Instance().GetEvent<PuzzleDoorEvent>().Publish();
}

// Closes the panel as OpenPuzzleDoor does but publishes nothing, so the door stays shut and the
// mission does not advance.
void PuzzleDoorPanel::StopPuzzleDoor() {
  if (btnSound)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioEffect(*btnSound);
  eng::Ref<PuzzleDoorPanel> self(this);
  ShrinkAway([self] {
    if (self) self->Close(0);
  });
}

}  // namespace game
