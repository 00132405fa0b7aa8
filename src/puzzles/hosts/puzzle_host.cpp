/*
 * Carries a switch from a completed hold to its effect on the level: the hold pauses the game and
 * makes a panel, and a solved linked panel calls back into the host. The effects are chains of
 * camera moves, covers and timed steps, each started from the callback of the one before, so the
 * first call returns long before the chain ends. Since objects may vanish between steps, callbacks
 * test their references again before using them. The pan chains end by resuming the game, and the
 * guards in front of them log and resume it as well, because the pause was made when the panel
 * opened.
 */
#include "puzzles/hosts/puzzle_host.h"

#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "services/mission_service.h"
#include "mechanisms/lifts/gear_trigger_lift.h"
#include "mechanisms/lifts/moving_floors.h"
#include "mechanisms/switches/door_floor_switches.h"
#include "mechanisms/switches/gear_laser_door.h"
#include "mechanisms/switches/lift_switches.h"
#include "mechanisms/water/gear_water_area.h"
#include "puzzles/panels/puzzle_panel.h"
#include "services/game_manager.h"

namespace game {

// --- the shared host --------------------------------------------------------------------------------

void PuzzleHost::Describe(eng::Type<PuzzleHost>& type) {
  type.Base<SwitchSequence>().Field("puzzlePanel", &PuzzleHost::puzzlePanel).Field("pp", &PuzzleHost::pp);
}

void PuzzleHost::OnUpdate() {
  if (isOpened || !openBar) return;
  if (!openBar->WatchReach()) return;
  // Set before OpenPanel, because a panel that cannot be made calls ReArm, which clears the flag.
  // Set afterwards, it would undo that and leave the host spent.
  isOpened = true;
  OpenPanel();
}

void PuzzleHost::OpenPanel() {
  // The pause must come before MakePanel, which resumes the game itself when it fails.
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
  MakePanel(puzzlePanel);
}

// Returns null on failure, with the host armed and the game running again. An empty template path
// counts as a failure and is never instantiated.
eng::GameObject* PuzzleHost::MakePanel(const eng::TemplatePath& panel) {
  eng::GameObject* made = panel.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(panel.path);
  if (!made) {
    // Without a panel the hero could never leave the pause: the host is armed again.
    eng::log::Error("{}: no puzzle panel '{}' to open", Path(), panel.path);
    ReArm();
    ResumeGame();
    return nullptr;
  }
  pp = made;
  if (Linked())
    for (PuzzlePanel* p : made->GetComponentsInChildren<PuzzlePanel>(true)) p->linkOnOff = this;
  // Shown only after linking, so whatever this activation starts in the panel finds its host
  // already set.
  made->SetActive(true);
  return made;
}

// The host and its control each keep an isOpened flag, and both must be cleared before a new hold
// can open the panel. Without a control only the host's flag is cleared.
void PuzzleHost::ReArm() {
  isOpened = false;
  if (!openBar) return;
  openBar->isOpened = false;
  if (openBar->bar) openBar->bar->SetActive(true);
}

// Each of the three steps may be empty. With cameraSeconds 3 the sequence takes 3 seconds out, 1
// for the lift and 3 back, 7 in all.
void PuzzleHost::LiftStone(eng::GameObject* stone, float endPosY, float cameraSeconds, Step atStone, Step lifted,
                           Step back) {
  if (!stone) {
    eng::log::Error("{}: no stone to lift", Path());
    ResumeGame();
    return;
  }
  // A Ref instead of the raw pointer, since the stone may be destroyed while the camera is on its
  // way.
  eng::Ref<eng::GameObject> target(stone);
  PanToPoint(cameraSeconds, stone->transform().position(), [this, target, endPosY, cameraSeconds, atStone, lifted, back] {
    if (atStone) atStone();
    if (!target) return;
    // The move runs in the world's scheduler, so its callbacks check through this Ref that the
    // host still exists.
    eng::Ref<PuzzleHost> self(this);
    world().scheduler().LocalMoveY(*target, endPosY, kStoneLiftSeconds).OnComplete([self, cameraSeconds, lifted, back] {
      if (!self) return;
      if (lifted) lifted();
      self->PanBack(cameraSeconds, [self, back] {
        if (!self) return;
        // `back` runs last, with the game already resumed.
        self->ResumeGame();
        if (back) back();
      });
    });
  });
}

// --- the lift-gate hosts: the fade sequence ---------------------------------------------------------

void LiftGateHost::Describe(eng::Type<LiftGateHost>& type) {
  type.Base<PuzzleHost>()
      .Field("floor", &LiftGateHost::floor)
      .Field("lift", &LiftGateHost::lift)
      .Action("OpenPuzzle", &LiftGateHost::OpenPuzzle);
}

// The camera's jump to the lift happens under the first cover and the gate opens under the second,
// so neither is seen. The wait of kUncoverSeconds lets the picture clear before the blink begins.
void LiftGateHost::OpenPuzzle() {
  HideHud();
  Cover([this] {
    // Without a lift the chain still runs on to OpenOver, which logs the error and uncovers the
    // hero.
    if (lift) UncoverAt(*lift);
    After(kUncoverSeconds, [this] {
      Blink([this] { Cover([this] { OpenOver(); }); });
    });
  });
}

// Runs while the screen is covered, so UncoverHome stands outside both branches: every outcome
// must give the picture back.
void LiftGateHost::OpenOver() {
  if (auto* five = lift ? lift->GetComponent<GearTriggerLift>() : nullptr) {
    // Gate yields a pointer to the lift's own flag, or null. The button is whitened only along
    // with a gate that was opened.
    if (bool* gate = five->Gate(floor)) {  // a floor outside 1 to 5 opens nothing
      *gate = true;
      if (five->downImg) five->downImg->color = eng::Color::White();
    }
  } else {
    eng::log::Error("{}: no five-floor lift to open", Path());
  }
  UncoverHome();
}

namespace {
// Null when the lift, its GearTriggerLift or the button image is absent.
eng::ui::Image* DownButton(const eng::Ref<eng::GameObject>& lift) {
  auto* five = lift ? lift->GetComponent<GearTriggerLift>() : nullptr;
  return five ? five->downImg.get() : nullptr;
}
}  // namespace

void NumberLinkOnOff::Describe(eng::Type<NumberLinkOnOff>& type) { type.Base<LiftGateHost>(); }

void NumberLinkOnOff::Blink(std::function<void()> then) {
  eng::ui::Image* img = DownButton(lift);
  eng::Color half = img ? img->color : eng::Color::White();
  // The alpha is set to 0.5, not multiplied: a button at 0.8 blinks to 0.5 too, with its red,
  // green and blue kept.
  half.a = kBlinkAlpha;
  BlinkLiftButton(*this, img, kBlinkSeconds, std::move(then), half);
}

void GearYearOnOff::Describe(eng::Type<GearYearOnOff>& type) { type.Base<LiftGateHost>(); }

void GearYearOnOff::Blink(std::function<void()> then) {
  // No colour is passed, so BlinkLiftButton uses its own default.
  BlinkLiftButton(*this, DownButton(lift), kBlinkSeconds, std::move(then));
}

// --- the pan hosts ----------------------------------------------------------------------------------

void PushBoxOnOff::Describe(eng::Type<PushBoxOnOff>& type) {
  type.Base<PuzzleHost>().Field("target", &PushBoxOnOff::target).Action("OpenPuzzle", &PushBoxOnOff::OpenPuzzle);
}

// The HUD is hidden before the target is checked, so the failing path has to show it again as well
// as resume. A full run takes 1.5 seconds out, 2 at the ground and 1 back, 4.5 in all.
void PushBoxOnOff::OpenPuzzle() {
  HideHud();
  if (!target) {
    eng::log::Error("{}: no moving ground to start", Path());
    ShowHud();
    ResumeGame();
    return;
  }
  PanTo(kPanSeconds, *target, [this] {
    // If the target has gone or carries no AutoMoveGround, nothing starts, but the camera still
    // waits and returns, so the game is resumed.
    if (auto* ground = target ? target->GetComponent<AutoMoveGround>() : nullptr) ground->OpenAutoMove();
    After(kShownSeconds, [this] {
      ShowHud();
      PanBack(kBackSeconds, [this] { ResumeGame(); });
    });
  });
}

void GearDivineOnOff::Describe(eng::Type<GearDivineOnOff>& type) {
  type.Base<PuzzleHost>()
      .Field("tagetStone", &GearDivineOnOff::tagetStone)
      .Field("tagetWater", &GearDivineOnOff::tagetWater)
      .Field("endPosY", &GearDivineOnOff::endPosY)
      .Field("moveCameraTime", &GearDivineOnOff::moveCameraTime)
      .Action("OpenPuzzle", &GearDivineOnOff::OpenPuzzle);
}

void GearDivineOnOff::OpenPuzzle() {
  LiftStone(tagetStone.get(), endPosY, moveCameraTime,
            [this] {
              // The water starts when the camera arrives, before the stone moves.
              if (auto* water = tagetWater ? tagetWater->GetComponent<GearBadWater>() : nullptr) water->StartUp();
            },
            [this] {
              // canTigger is set only once the lift has finished, so it never turns on while the
              // stone is still rising.
              if (auto* stone = tagetStone ? tagetStone->GetComponent<GearWaterStone>() : nullptr) stone->canTigger = true;
            },
            {});
}

void GearStoneOnOff::Describe(eng::Type<GearStoneOnOff>& type) {
  type.Base<PuzzleHost>()
      .Field("tagetStone", &GearStoneOnOff::tagetStone)
      .Field("endPosY", &GearStoneOnOff::endPosY)
      .Field("moveCameraTime", &GearStoneOnOff::moveCameraTime)
      .Action("OpenGear", &GearStoneOnOff::OpenGear)
      .Action("OpenStone", &GearStoneOnOff::OpenStone);
}

// The mission is completed in the `back` step, after the camera has returned and the game runs
// again.
void GearStoneOnOff::OpenGear() {
  // Side mission 42 absent or done: nothing, no tip.
  LiftStone(tagetStone.get(), endPosY, moveCameraTime, {}, {}, [] { MissionService::CompleteSide(kSideMission); });
}

void GearWaterOnOff::Describe(eng::Type<GearWaterOnOff>& type) {
  type.Base<PuzzleHost>()
      .Field("waterPool", &GearWaterOnOff::waterPool)
      .Field("moveCameraTime", &GearWaterOnOff::moveCameraTime)
      .Action("OpenWater", &GearWaterOnOff::OpenWater)
      .Action("OpenGear", &GearWaterOnOff::OpenGear);
}

void GearWaterOnOff::OpenGear() {
  if (!waterPool) {
    eng::log::Error("{}: no water area to flood", Path());
    ResumeGame();
    return;
  }
  PanToPoint(moveCameraTime, waterPool->transform().position(), [this] {
    if (auto* area = waterPool ? waterPool->GetComponent<GearWaterArea>() : nullptr) area->FloodWater();
    // The flood is shown for 1.5 seconds before the return; with moveCameraTime 1 the whole
    // sequence takes 3.5 seconds.
    After(kFloodSeconds, [this] { PanBack(moveCameraTime, [this] { ResumeGame(); }); });
  });
}

// --- the unlinked hosts -----------------------------------------------------------------------------

void GearLaserDoorOnOff::Describe(eng::Type<GearLaserDoorOnOff>& type) { type.Base<PuzzleHost>(); }

void GearLaserDoorOnOff::OpenPanel() {
  GameManager* gm = GameManager::Instance();
  // With passLaserDoor set no panel is made and the door is opened directly. Without a GameManager
  // the usual panel opens. OnUpdate has already set isOpened, so the shortcut runs once per
  // arming.
  if (gm && gm->passLaserDoor) {
    if (auto* door = world().FindObjectOfType<GearLaserDoor>())
      door->OpenLaserDoor();
    else
      eng::log::Error("{}: no laser door to open", Path());
    ResumeGame();
    return;
  }
  PuzzleHost::OpenPanel();
}

void GearElectricBrake::Describe(eng::Type<GearElectricBrake>& type) {
  type.Base<PuzzleHost>().Field("onSp", &GearElectricBrake::onSp).Field("offSp", &GearElectricBrake::offSp);
}

// The off picture is put up at every start; the on picture appears only through a later
// ShowOn(true).
void GearElectricBrake::OnStart() { ShowOn(false); }

void GearElectricBrake::ShowOn(bool on) {
  const eng::PicturePath& picture = on ? onSp : offSp;
  // An empty path leaves the sprite's present picture in place.
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>(); sprite && !picture.empty())
    sprite->SetPicture(picture.path);
}

void GearBombOnOff::Describe(eng::Type<GearBombOnOff>& type) {
  type.Base<PuzzleHost>().Field("gearBombPanelPreab", &GearBombOnOff::gearBombPanelPreab).Field("gbpp", &GearBombOnOff::gbpp);
}

// Uses its own template field instead of puzzlePanel. MakePanel also fills pp, so isOpen works as
// for the other hosts, while gbpp is null after a failure.
void GearBombOnOff::OpenPanel() {
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
  gbpp = MakePanel(gearBombPanelPreab);
}

void GearTimeTrapOnOff::Describe(eng::Type<GearTimeTrapOnOff>& type) {
  type.Base<PuzzleHost>()
      .Field("gearTimeTrapPanelPreab", &GearTimeTrapOnOff::gearTimeTrapPanelPreab)
      .Field("gttpl", &GearTimeTrapOnOff::gttpl);
}

// Follows the same order as the bomb host: pause first, then make the panel, so that a failed
// MakePanel can undo the pause.
void GearTimeTrapOnOff::OpenPanel() {
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
  gttpl = MakePanel(gearTimeTrapPanelPreab);
}

}  // namespace game
