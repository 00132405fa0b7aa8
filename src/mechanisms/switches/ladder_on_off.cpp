// The ladder switch's sequence.
#include "mechanisms/switches/ladder_on_off.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game {

// Toggles a ladder between two heights while the camera shows it. Control runs from OpenGear
// through MoveLadder, AnimOver and OpenOver to ResumeCameSmooth, each step started by the end of
// the one before, and only the last rearms the switch. isUp records where the ladder stands or is
// heading, and the sprite is mirrored while it is down.
void LadderOnOff::Describe(eng::Type<LadderOnOff>& type) {
  type.Base<SwitchSequence>()
      .Field("ladder", &LadderOnOff::ladder)
      .Field("ladderUpPosY", &LadderOnOff::ladderUpPosY)
      .Field("ladderDownPosY", &LadderOnOff::ladderDownPosY)
      .Field("isUp", &LadderOnOff::isUp)
      .Field("camerTarget", &LadderOnOff::camerTarget)
      .Action("MoveLadder", &LadderOnOff::MoveLadder)
      .Action("AnimOver", &LadderOnOff::AnimOver)
      .Action("OpenOver", &LadderOnOff::OpenOver)
      .Action("ResumeCameSmooth", &LadderOnOff::ResumeCameSmooth);
}

void LadderOnOff::OnStart() {
  auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>();
  // Only a raised ladder is put in place; a lowered one stays where the level has it.
  if (isUp) {
    if (sprite) sprite->flipX = false;
    if (ladder) {
      eng::Vec3 p = ladder->transform().localPosition();
      p.y = ladderUpPosY;
      ladder->transform().SetLocalPosition(p);
    }
  } else if (sprite) {
    sprite->flipX = true;
  }
}

void LadderOnOff::FlipSprite() {
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) sprite->flipX = !sprite->flipX;
}

void LadderOnOff::OpenGear() {
  HideHud();
  FlipSprite();
  // Jumps to the way back, which returns the HUD and rearms the switch even though nothing moved.
  if (!ladder) {
    eng::log::Error("{}: no ladder to move", Path());
    OpenOver();
    return;
  }
  PanTo(kPanSeconds, *ladder, [this] { MoveLadder(); });
}

// Needs a ladder, which OpenGear has tested. The target is read before isUp flips: with up 4 and
// down 0, a raised ladder heads for 0.
void LadderOnOff::MoveLadder() {
  const float to = isUp ? ladderDownPosY : ladderUpPosY;
  isUp = !isUp;
  // The tween calls back through a handle, so a switch destroyed during the move is skipped.
  eng::Ref<LadderOnOff> self(this);
  world().scheduler().LocalMoveY(*ladder, to, kLadderSeconds).SetEase(eng::Ease::Linear).OnComplete([self] {
    if (self) self->AnimOver();
  });
}

void LadderOnOff::AnimOver() {
  After(kShowSeconds, [this] { OpenOver(); });
}

void LadderOnOff::OpenOver() {
  ShowHud();
  PanBack(kBackSeconds, [this] { ResumeCameSmooth(); });
}

void LadderOnOff::ResumeCameSmooth() {
  // The pan back has restored the smoothing of play.
  Rearm();
}

}  // namespace game
