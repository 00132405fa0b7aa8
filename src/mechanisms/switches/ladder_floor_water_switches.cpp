// The ladder, floor and water switches and the spin pad.
#include "mechanisms/switches/ladder_floor_water_switches.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "mechanisms/hazards/electric.h"
#include "mechanisms/water/gear_water_area.h"
#include "services/game_manager.h"
#include "services/sound_manager.h"

#include <cmath>

namespace game {
namespace {

// Moves ladders, floors and water while the camera shows the change, and turns a ladder from a
// pad. Each switch begins in OpenGear and chains its steps through callbacks: go to the place,
// act, wait, return, then rearm or resume play, so a step that fails must still lead into the way
// back. The ladder and floor switches keep their position in a flag that is flipped as the move
// begins, with the sprite's mirroring following it. The pad has no camera sequence: contact starts
// a turn, and the end of the turn settles which ladder parts show.
void Mirror(eng::GameObject& o, bool mirrored) {
  if (auto* sprite = o.GetComponent<eng::SpriteRenderer>()) sprite->flipX = mirrored;
}

// Toggles instead of setting, so it is right only if OnStart has mirrored the sprite to suit the
// flag and each use flips it once.
void FlipSprite(eng::GameObject& o) {
  if (auto* sprite = o.GetComponent<eng::SpriteRenderer>()) sprite->flipX = !sprite->flipX;
}

}  // namespace

// --- ladder switch ------------------------------------------------------------------------------

void GearSwitchLadder::Describe(eng::Type<GearSwitchLadder>& type) {
  type.Base<SwitchSequence>()
      .Field("moveSound", &GearSwitchLadder::moveSound)
      .Field("ladder", &GearSwitchLadder::ladder)
      .Field("ladderUpPosY", &GearSwitchLadder::ladderUpPosY)
      .Field("ladderDownPosY", &GearSwitchLadder::ladderDownPosY)
      .Field("tipUi", &GearSwitchLadder::tipUi)
      .Field("camerTarget", &GearSwitchLadder::camerTarget)
      .Field("isUp", &GearSwitchLadder::isUp);
}

void GearSwitchLadder::OnStart() {
  Mirror(gameObject(), !isUp);
  // Only the up position is enforced at the start; a ladder that begins down stays where the level
  // placed it.
  if (isUp && ladder) {
    eng::Vec3 p = ladder->transform().localPosition();
    p.y = ladderUpPosY;
    ladder->transform().SetLocalPosition(p);
  }
}

void GearSwitchLadder::OpenGear() {
  HideHud();
  FlipSprite(gameObject());
  // A missing ladder is not refused here but passed on as null; MoveLadder tests for it.
  CoverAndLook(ladder.get(), [this] { MoveLadder(); });
}

void GearSwitchLadder::MoveLadder() {
  // Shared by the normal end and the missing-ladder path. Rearm is the innermost step, so the
  // switch cannot be used again until the view is home.
  auto home = [this] {
    After(kShownSeconds, [this] { Cover([this] { UncoverHome([this] { Rearm(); }); }); });
  };
  if (!ladder) {
    eng::log::Error("{}: no ladder to move", Path());
    home();
    return;
  }
  // Chosen before the flag flips. With up at 5 and down at 1, a raised ladder gets target 1 and
  // then isUp becomes false; the other order would send it to where it already stands.
  const float to = isUp ? ladderDownPosY : ladderUpPosY;
  isUp = !isUp;
  SoundManager* sound = SoundManager::Instance();
  if (sound && moveSound) sound->PlayAudioEffect(*moveSound);
  world().scheduler().LocalMoveY(*ladder, to, kLadderSeconds).SetEase(eng::Ease::Linear).OnComplete(home);
}

// --- floor switch -------------------------------------------------------------------------------

void GearSwitchFloor::Describe(eng::Type<GearSwitchFloor>& type) {
  type.Base<SwitchSequence>()
      .Field("isStartPos", &GearSwitchFloor::isStartPos)
      .Field("target", &GearSwitchFloor::target)
      .Field("posStart", &GearSwitchFloor::posStart)
      .Field("posEnd", &GearSwitchFloor::posEnd)
      .Field("tef", &GearSwitchFloor::tef);
}

void GearSwitchFloor::OnStart() {
  Mirror(gameObject(), !isStartPos);
  // The floor snaps to posStart in world space. A switch that begins at the other end leaves its
  // floor as placed.
  if (isStartPos && target && posStart) target->transform().SetPosition(posStart->transform().position());
}

void GearSwitchFloor::OpenGear() {
  HideHud();
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
  FlipSprite(gameObject());
  // The pan's callbacks will not run on this path, so the hidden HUD and the pause are undone here
  // by hand.
  if (!target) {
    eng::log::Error("{}: no floor to move", Path());
    ShowHud();
    ResumeGame();
    return;
  }
  PanTo(kPanSeconds, *target, [this] { MoveFloor(); });
}

void GearSwitchFloor::MoveFloor() {
  // Bound before the flag flips: from the start position the floor goes to posEnd, otherwise to
  // posStart.
  const eng::Ref<eng::GameObject>& to = isStartPos ? posEnd : posStart;
  isStartPos = !isStartPos;
  auto back = [this] {
    // The HUD returns as the pan back begins, but play resumes only when it ends. The electric
    // floor starts after that, so it does not start during the pause.
    After(kShownSeconds, [this] {
      ShowHud();
      PanBack(kBackSeconds, [this] {
        ResumeGame();
        if (tef) tef->StartTrap();
      });
    });
  };
  // A missing end point skips the move but still takes the way back, or the game would stay
  // paused.
  if (!to || !target) {
    back();
    return;
  }
  world().scheduler().Move(*target, to->transform().position(), kMoveSeconds).OnComplete(back);
}

// --- water switch -------------------------------------------------------------------------------

void GearWaterBar::Describe(eng::Type<GearWaterBar>& type) {
  type.Base<SwitchSequence>()
      .Field("waterPool", &GearWaterBar::waterPool)
      .Field("tipUi", &GearWaterBar::tipUi)
      .Field("camerTarget", &GearWaterBar::camerTarget)
      .Field("openWay", &GearWaterBar::openWay)
      .Field("moveCameraTime", &GearWaterBar::moveCameraTime)
      .Field("ladder", &GearWaterBar::ladder)
      .Field("ladderPosY", &GearWaterBar::ladderPosY);
}

void GearWaterBar::OpenGear() {
  // Without a pool the camera pans to the switch itself, so the sequence can still run to its end.
  const eng::Vec3 at = waterPool ? waterPool->transform().position() : transform().position();
  PanToPoint(moveCameraTime, at, [this] { Act(); });
}

void GearWaterBar::Act() {
  GearWaterArea* pool = waterPool ? waterPool->GetComponent<GearWaterArea>() : nullptr;
  if (!pool) eng::log::Error("{}: no water area to flood or drain", Path());
  if (openWay == 1) {
    if (pool) pool->NoFloodWater();
    // Runs beside the draining and does not depend on the pool, so the ladder rises even when no
    // water area is found.
    if (ladder) world().scheduler().LocalMoveY(*ladder, ladderPosY, kActSeconds);
  } else if (pool) {
    pool->FloodWater();
  }
  // The same 1.5 s as the ladder's move, so the camera turns back as the ladder arrives.
  After(kActSeconds, [this] { PanBack(moveCameraTime, [this] { ResumeGame(); }); });
}

// --- spin pad -----------------------------------------------------------------------------------

void GearSpinLadderTigger::Describe(eng::Type<GearSpinLadderTigger>& type) {
  type.Field("spRed", &GearSpinLadderTigger::spRed)
      .Field("spGreen", &GearSpinLadderTigger::spGreen)
      .Field("spinLadder", &GearSpinLadderTigger::spinLadder)
      .Field("changeLadder", &GearSpinLadderTigger::changeLadder)
      .Field("donwLadder", &GearSpinLadderTigger::donwLadder)
      .Field("isTrigger", &GearSpinLadderTigger::isTrigger)
      .Field("openning", &GearSpinLadderTigger::openning)
      .Field("tiggerType", &GearSpinLadderTigger::tiggerType)
      .Field("moveCameraTime", &GearSpinLadderTigger::moveCameraTime);
}

void GearSpinLadderTigger::Look(const eng::PicturePath& picture) {
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) sprite->picture = picture;
}

void GearSpinLadderTigger::OnTriggerStay(eng::Collider& other) {
  const std::string& tag = other.gameObject().tag();
  if (tag == "pet_dog") StartTurn(0);
  else if (tag == "player") StartTurn(1);
}

void GearSpinLadderTigger::OnTriggerExit(eng::Collider&) { isTrigger = false; }

void GearSpinLadderTigger::StartTurn(int type) {
  // Stay contacts repeat while a body is on the pad. isTrigger lets the first one through and
  // holds off the rest until an exit clears it.
  if (isTrigger || !spinLadder) return;
  isTrigger = true;
  openning = true;
  tiggerType = type;
  Look(spGreen);
  // The turn may outlast the pad, so its end goes through a handle that is tested first.
  eng::Ref<GearSpinLadderTigger> self(this);
  // The target is relative to the present angle: from 0 the ladder goes to -90, and the next turn
  // takes it to -180.
  world()
      .scheduler()
      .LocalRotate(*spinLadder, spinLadder->transform().localRotation() + kTurnDegrees, kTurnSeconds)
      .OnComplete([self] {
        if (self) self->TurnOver();
      });
}

void GearSpinLadderTigger::TurnOver() {
  // 180° and -180° are one attitude: upside down.
  const float angle = std::fmod(std::fabs(spinLadder ? spinLadder->transform().localRotation() : 0), 360.0f);
  // An angle of -180 or -540 reduces to 180 and counts as upside down, while -90 reduces to 90 and
  // does not. The half degree absorbs rounding at the end of the turn. A missing ladder reads as
  // 0, upright.
  const bool upsideDown = std::fabs(angle - 180) < kUpsideDownTolerance;
  // The two parts are opposites: one shows while the other is hidden.
  if (changeLadder) changeLadder->SetActive(!upsideDown);
  if (donwLadder) donwLadder->SetActive(upsideDown);
  eng::log::Info("{}", upsideDown ? "Yes" : "No");
  Look(spRed);
  openning = false;
}

}  // namespace game
