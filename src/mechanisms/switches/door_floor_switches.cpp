// The door, floor and dog-block switches' sequences and the two shuttle floors.
#include "mechanisms/switches/door_floor_switches.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "mechanisms/hazards/electric.h"
#include "mechanisms/hazards/laser_traps.h"
#include "player/pet/pet_controller.h"

#include <utility>

namespace game {
namespace {

// Runs switches that send the camera to a mechanism, change it, hold the view and pan back, and
// floors that shuttle between two points. A switch's OpenGear gives Show a step for when the
// camera is there; the step changes the mechanism and leads to Shown, directly or when a move
// completes. Shown then starts the way back, with BeforeBack and AfterBack as hooks for the single
// switches. The floors run apart from the camera: each leg schedules a rest and each rest the next
// leg.
void SetLocalY(eng::GameObject& o, float y) {
  eng::Vec3 p = o.transform().localPosition();
  p.y = y;
  o.transform().SetLocalPosition(p);
}

void MirrorSprite(eng::GameObject& o, bool mirrored) {
  if (auto* sprite = o.GetComponent<eng::SpriteRenderer>()) sprite->flipX = mirrored;
}

}  // namespace

// --- the pan form -------------------------------------------------------------------------------

void PanSwitch::Show(const eng::Ref<eng::GameObject>& mechanism, Step act) {
  // Hidden before the null check because both ways on end in Shown, which brings the HUD back.
  HideHud();
  if (!mechanism) {
    eng::log::Error("{}: the switch has nothing to show; it hands the camera back", Path());
    Shown();
    return;
  }
  PanTo(kPanSeconds, *mechanism, std::move(act));
}

void PanSwitch::Shown() {
  // The order matters to the hooks. After the hold, BeforeBack runs with the camera still on the
  // mechanism, so its change is seen; AfterBack runs once the camera is back and the game has
  // resumed, so what it starts meets a player who can act.
  After(kShowSeconds, [this] {
    ShowHud();
    BeforeBack();
    // The pan back restores the smoothing of play; the switch stays used.
    PanBack(kBackSeconds, [this] {
      ResumeGame();
      AfterBack();
    });
  });
}

void PanSwitch::MoveLocalYThenShow(eng::GameObject& o, float y) {
  // The tween moves another object and may outlast the switch. The Ref lets the completion find
  // out whether the switch still exists before it calls Shown.
  eng::Ref<PanSwitch> self(this);
  world().scheduler().LocalMoveY(o, y, kMoveSeconds).SetEase(eng::Ease::Linear).OnComplete([self] {
    if (self) self->Shown();
  });
}

void PanSwitch::MoveThenShow(eng::GameObject& o, eng::Vec3 to, double seconds) {
  eng::Ref<PanSwitch> self(this);
  // The target is a world position, unlike the local height in MoveLocalYThenShow; callers pass
  // the world position of a marker object.
  world().scheduler().Move(o, to, seconds).SetEase(eng::Ease::Linear).OnComplete([self] {
    if (self) self->Shown();
  });
}

// --- door ---------------------------------------------------------------------------------------

void AutoDoorOnOff::Describe(eng::Type<AutoDoorOnOff>& type) {
  type.Base<SwitchSequence>()
      .Field("door", &AutoDoorOnOff::door)
      .Field("doorUpPosY", &AutoDoorOnOff::doorUpPosY)
      .Field("doorDownPosY", &AutoDoorOnOff::doorDownPosY)
      .Field("isUp", &AutoDoorOnOff::isUp)
      .Field("enemyDoor", &AutoDoorOnOff::enemyDoor)
      .Field("camerTarget", &AutoDoorOnOff::camerTarget);
}

void AutoDoorOnOff::OnStart() {
  // The unmirrored sprite stands for a raised door. OpenGear later only toggles the flip, so this
  // first setting keeps picture and door in step.
  MirrorSprite(gameObject(), !isUp);
  if (door) SetLocalY(*door, isUp ? doorUpPosY : doorDownPosY);
}

void AutoDoorOnOff::OpenGear() {
  // The lever turns at once, while the door waits for the camera to arrive.
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) sprite->flipX = !sprite->flipX;
  Show(door, [this] {
    if (!door) return;
    // Read before isUp is toggled. With doorUpPosY 3, doorDownPosY 0 and isUp true, the target is
    // 0 and isUp becomes false; with the two lines swapped, the target would be 3, where the door
    // already stands.
    const float to = isUp ? doorDownPosY : doorUpPosY;
    isUp = !isUp;
    MoveLocalYThenShow(*door, to);
  });
}

void AutoDoorOnOff::BeforeBack() {
  // Appears while the camera still shows the door, just before the pan back.
  if (enemyDoor) enemyDoor->SetActive(true);
}

// --- floor --------------------------------------------------------------------------------------

void AutoMoveFloorOnOff::Describe(eng::Type<AutoMoveFloorOnOff>& type) {
  type.Base<SwitchSequence>()
      .Field("target", &AutoMoveFloorOnOff::target)
      .Field("camerTarget", &AutoMoveFloorOnOff::camerTarget);
}

void AutoMoveFloorOnOff::OnStart() {
  // A switch that content marks as already opened keeps its sprite as placed. The others start
  // mirrored, and the toggle in OpenGear turns them to the opened look.
  if (!isOpened) MirrorSprite(gameObject(), true);
}

void AutoMoveFloorOnOff::OpenGear() {
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) sprite->flipX = !sprite->flipX;
  Show(target, [this] {
    AutoMoveGround* floor = target ? target->GetComponent<AutoMoveGround>() : nullptr;
    if (floor) {
      floor->MoveToA();
    } else {
      eng::log::Error("{}: the switch's target has no AutoMoveGround", Path());
    }
    // Called right after the floor sets off, not on its arrival. The floor shuttles without end,
    // so the view lasts kShowSeconds whatever its moveTime. The error path comes here too, so the
    // camera still returns.
    Shown();
  });
}

// --- dog block ----------------------------------------------------------------------------------

void GearDogYearOnOff::Describe(eng::Type<GearDogYearOnOff>& type) {
  type.Base<SwitchSequence>().Field("target", &GearDogYearOnOff::target).Field("endPos", &GearDogYearOnOff::endPos);
}

void GearDogYearOnOff::OpenGear() {
  Show(target, [this] {
    if (!target || !endPos) {
      eng::log::Error("{}: the dog switch needs a target and an endPos", Path());
      // With nothing to move there is no completion to wait for, so the step itself must start the
      // way back; otherwise the camera would stay here and the game paused.
      Shown();
      return;
    }
    MoveThenShow(*target, endPos->transform().position(), kSlideSeconds);
  });
}

eng::GameObject* GearDogYearOnOff::ControlledCharacter() const {
  // A pet found in the world takes precedence as the controlled character; without one the base
  // class decides.
  if (auto* dog = world().FindObjectOfType<PetController>()) return &dog->gameObject();
  return SwitchSequence::ControlledCharacter();
}

// --- laser switch -------------------------------------------------------------------------------

void GearLaserOnOff::Describe(eng::Type<GearLaserOnOff>& type) {
  type.Base<SwitchSequence>()
      .Field("target", &GearLaserOnOff::target)
      .Field("posEnd", &GearLaserOnOff::posEnd)
      .Field("posStart", &GearLaserOnOff::posStart)
      .Field("tef", &GearLaserOnOff::tef)
      .Field("tl", &GearLaserOnOff::tl)
      .Field("puzzlePanel", &GearLaserOnOff::puzzlePanel)
      .Field("pp", &GearLaserOnOff::pp)
      .Action("OpenPuzzle", &GearLaserOnOff::OpenPuzzle)
      .Action("PuzzleGivenUp", &GearLaserOnOff::PuzzleGivenUp);
}

void GearLaserOnOff::OnStart() {
  if (tef) tef->StartTrap();
}

void GearLaserOnOff::OpenGear() {
  // The pause is on; "MainUI" stays shown under the panel until the puzzle is solved.
  if (puzzlePanel.empty() || !eng::Templates::Exists(puzzlePanel)) {
    eng::log::Error("{}: the push-box panel template '{}' is missing; the switch stays usable", Path(),
                    puzzlePanel);
    // Both failure exits rearm the switch, as no panel is left that could solve the puzzle or give
    // it up.
    Rearm();
    return;
  }
  eng::GameObject* panel = world().Service<eng::Templates>().Instantiate(puzzlePanel);
  auto* link = panel ? panel->GetComponentInChildren<ILaserPuzzlePanel>(true) : nullptr;
  if (!link) {
    eng::log::Error("{}: the template '{}' is no push-box panel; the switch stays usable", Path(), puzzlePanel);
    // An instance without the link could never report back, so it is removed before the switch is
    // rearmed.
    if (panel) world().Destroy(panel);
    Rearm();
    return;
  }
  pp.Reset(panel);
  // Linked before the panel is activated, so the panel knows its switch by the time it is shown.
  link->LinkLaserSwitch(*this);
  panel->SetActive(true);
}

void GearLaserOnOff::PuzzleGivenUp() {
  // Not Rearm: the panel resumes the game itself once it has closed.
  isOpened = false;
  if (openBar) {
    // The switch and its bar each keep their own isOpened; both are cleared, and the bar's object
    // is shown again, so that the player can try once more.
    openBar->isOpened = false;
    if (openBar->bar) openBar->bar->SetActive(true);
  }
}

void GearLaserOnOff::OpenPuzzle() {
  // The panel and content can both call this, and a second call would start another pan and move.
  // Unlike isOpened, solved_ is not cleared by PuzzleGivenUp.
  if (solved_) return;
  solved_ = true;
  isOpened = true;
  Show(target, [this] {
    if (!target || !posEnd) {
      eng::log::Error("{}: the laser switch needs a target and a posEnd", Path());
      Shown();
      return;
    }
    MoveThenShow(*target, posEnd->transform().position(), kMoveSeconds);
  });
}

void GearLaserOnOff::AfterBack() {
  // The effect started in OnStart is switched off only now, after the target has moved and the
  // camera is back, and the laser trap starts moving in the same step.
  if (tef) tef->gameObject().SetActive(false);
  if (tl) {
    tl->MoveLaser();
  } else {
    eng::log::Error("{}: the laser switch has no laser trap to start", Path());
  }
}

// --- shuttle floors -----------------------------------------------------------------------------

void AutoMoveGround::Describe(eng::Type<AutoMoveGround>& type) {
  type.Field("posA", &AutoMoveGround::posA)
      .Field("posB", &AutoMoveGround::posB)
      .Field("moveTime", &AutoMoveGround::moveTime)
      .Field("delayTime", &AutoMoveGround::delayTime)
      .Field("playerWall", &AutoMoveGround::playerWall)
      .Action("OpenAutoMove", &AutoMoveGround::OpenAutoMove)
      .Action("MoveToA", &AutoMoveGround::MoveToA)
      .Action("MoveToB", &AutoMoveGround::MoveToB);
}

void AutoMoveFLoor::Describe(eng::Type<AutoMoveFLoor>& type) { type.Base<AutoMoveGround>(); }

void AutoMoveGround::ShowWall(bool on) {
  // The wall is optional. It is on during a leg and off during a rest, so it blocks only while the
  // floor moves.
  if (playerWall) playerWall->SetActive(on);
}

void AutoMoveGround::Leg(eng::Vec3 to, void (AutoMoveGround::*next)()) {
  ShowWall(true);
  eng::Ref<AutoMoveGround> self(this);
  // Each leg takes moveTime whatever its length, so a first leg from a point between posA and posB
  // runs slower than the later ones.
  world().scheduler().LocalMove(gameObject(), to, moveTime).SetEase(eng::Ease::Linear).OnComplete([self, next] {
    if (self) ((*self).*next)();
  });
}

void AutoMoveGround::Rest(void (AutoMoveGround::*next)()) {
  ShowWall(false);
  eng::Ref<AutoMoveGround> self(this);
  // The delay is scheduled with this component as its owner, and the Ref is checked again before
  // the next leg begins.
  world().scheduler().DelayedCall(*this, delayTime, [self, next] {
    if (self) ((*self).*next)();
  });
}

// These four form a ring: to A, rest, to B, rest, and to A again. With moveTime 3 and delayTime 1,
// a full round takes 8 seconds. The function passed on is the step that follows, so a new stop is
// added by changing which one its neighbour names.
void AutoMoveGround::MoveToA() { Leg(posA, &AutoMoveGround::MoveDelayA); }
void AutoMoveGround::MoveDelayA() { Rest(&AutoMoveGround::MoveToB); }
void AutoMoveGround::MoveToB() { Leg(posB, &AutoMoveGround::MoveDelayB); }
void AutoMoveGround::MoveDelayB() { Rest(&AutoMoveGround::MoveToA); }

}  // namespace game
