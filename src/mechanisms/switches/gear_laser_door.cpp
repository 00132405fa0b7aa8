// The laser door's opening, its record and its side mission.
#include "mechanisms/switches/gear_laser_door.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"

namespace game {
namespace {

// Opens and closes a two-part door. OpenLaserDoor records the passage, gives both halves their
// opened picture and, after a short wait, has ShowMoveDoor slide them apart; the end of that slide
// leads to ShowSysMission, which offers the side mission in story mode. OnStart must have run
// before CloseLaserDoor, which sends the halves back to the heights noted there.
void Look(const eng::Ref<eng::GameObject>& half, const eng::PicturePath& picture) {
  if (!half || picture.empty()) return;
  if (auto* sprite = half->GetComponent<eng::SpriteRenderer>()) sprite->picture = picture;
}

}  // namespace

void GearLaserDoor::Describe(eng::Type<GearLaserDoor>& type) {
  type.Field("upDoor", &GearLaserDoor::upDoor)
      .Field("downDoor", &GearLaserDoor::downDoor)
      .Field("openedSp", &GearLaserDoor::openedSp)
      .Field("upPos", &GearLaserDoor::upPos)
      .Field("downPos", &GearLaserDoor::downPos)
      .Field("moveTime", &GearLaserDoor::moveTime)
      .Action("OpenLaserDoor", &GearLaserDoor::OpenLaserDoor)
      .Action("ShowMoveDoor", &GearLaserDoor::ShowMoveDoor)
      .Action("ShowSysMission", &GearLaserDoor::ShowSysMission)
      .Action("CloseLaserDoor", &GearLaserDoor::CloseLaserDoor);
}

void GearLaserDoor::OnStart() {
  // Taken from the scene rather than from a field, so the closed position is wherever each half
  // stands at the start, in local y like upPos and downPos.
  if (upDoor) upDownPos_ = upDoor->transform().localPosition().y;
  if (downDoor) downDownPos_ = downDoor->transform().localPosition().y;
}

void GearLaserDoor::OpenLaserDoor() {
  // In memory; the file gets it at the next save point.
  MemeryManager::Instance().memeryData.passLaserDoor = true;
  Look(upDoor, openedSp);
  Look(downDoor, openedSp);
  eng::Ref<GearLaserDoor> self(this);
  world().scheduler().DelayedCall(*this, kSpriteSeconds, [self] {
    if (self) self->ShowMoveDoor();
  });
}

void GearLaserDoor::ShowMoveDoor() {
  eng::Scheduler& s = world().scheduler();
  if (upDoor) s.LocalMoveY(*upDoor, upPos, moveTime).SetEase(eng::Ease::Linear);
  // The lower half's tween alone carries the next step, so the mission is offered once, not once
  // per half; both slides take moveTime. Without a lower half nothing is left to wait for, and the
  // mission step runs at once, while the upper half is still moving.
  if (!downDoor) return ShowSysMission();
  eng::Ref<GearLaserDoor> self(this);
  s.LocalMoveY(*downDoor, downPos, moveTime).SetEase(eng::Ease::Linear).OnComplete([self] {
    if (self) self->ShowSysMission();
  });
}

void GearLaserDoor::ShowSysMission() {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->isStory) return;
  MissionService::AcceptSide(kSideMission, MissionTip::Quiet);
}

// Moves the halves only: the pictures and the passLaserDoor record stay as opening left them, and
// no step follows the slide.
void GearLaserDoor::CloseLaserDoor() {
  eng::Scheduler& s = world().scheduler();
  if (upDoor) s.LocalMoveY(*upDoor, upDownPos_, moveTime).SetEase(eng::Ease::Linear);
  if (downDoor) s.LocalMoveY(*downDoor, downDownPos_, moveTime).SetEase(eng::Ease::Linear);
}

}  // namespace game
