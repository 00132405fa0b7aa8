// The moving floors, stones and doors, and the ride-along area.
#include "mechanisms/lifts/moving_floors.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "mechanisms/player_zone.h"
#include "services/sound_manager.h"

namespace game {

// Holds small independent movers that share a pattern rather than state. A trigger, an area check,
// a timer or an outside call starts a tween on a local coordinate, and a flag set before the tween
// keeps it from being started twice. Callbacks that touch a component hold a reference and check
// it first, since the object may be destroyed while the tween runs. GearTriggerUpDowStone differs
// by playing animator states, and PlayerOnMoveFloor by changing the hero's parent.
void AutoTrigerFloor::Describe(eng::Type<AutoTrigerFloor>& type) { type.Field("downPosY", &AutoTrigerFloor::downPosY); }

// The stay event repeats while the hero stands here, so without the flag the four-second tween
// would be started again and again. The flag is not cleared, which makes the sinking a single
// event.
void AutoTrigerFloor::OnTriggerStay(eng::Collider& other) {
  if (isTriggered_ || !PlayerTagged(other.gameObject(), PlayerTag::Exact)) return;
  isTriggered_ = true;
  world().scheduler().LocalMoveY(gameObject(), downPosY, kSinkSeconds);
}

void GearAliveStone::Describe(eng::Type<GearAliveStone>& type) {
  type.Field("startPos", &GearAliveStone::startPos)
      .Field("endPos", &GearAliveStone::endPos)
      .Field("startTime", &GearAliveStone::startTime)
      .Field("backTime", &GearAliveStone::backTime)
      .Field("isMoved", &GearAliveStone::isMoved)
      .Action("InitPos", &GearAliveStone::InitPos);
}

void GearAliveStone::OnTriggerStay(eng::Collider& other) {
  if (isMoved || !PlayerTagged(other.gameObject())) return;
  // Stays true for the whole trip out and back, 2 seconds with the default times. As this is a
  // stay event, a hero still on the stone when it returns sets it off again.
  isMoved = true;
  eng::Ref<GearAliveStone> self(this);
  world().scheduler().LocalMoveY(gameObject(), endPos.y, startTime).OnComplete([self] {
    if (!self) return;
    // The way back starts only when the way out has finished, and reads startPos and backTime at
    // that moment.
    self->world().scheduler().LocalMoveY(self->gameObject(), self->startPos.y, self->backTime).OnComplete([self] {
      if (self) self->isMoved = false;
    });
  });
}

void GearAliveStone::InitPos() {
  const eng::Vec3 p = transform().position();
  transform().SetPosition(eng::Vec3(p.x, startPos.y, p.z));
  eng::log::Info("startPos.y =={}", startPos.y);
}

void GearAutoTriggerArea::Describe(eng::Type<GearAutoTriggerArea>& type) {
  type.Field("upPosY", &GearAutoTriggerArea::upPosY)
      .Field("donwPosY", &GearAutoTriggerArea::donwPosY)
      .Field("door", &GearAutoTriggerArea::door)
      .Field("isInArea", &GearAutoTriggerArea::isInArea)
      .Field("isRaising", &GearAutoTriggerArea::isRaising);
}

// isRaising is true while the door moves in either direction, not just upwards. With no door the
// method returns before setting it, since no tween would come to clear it.
void GearAutoTriggerArea::DoorTo(float y) {
  if (!door) return;
  isRaising = true;
  eng::Ref<GearAutoTriggerArea> self(this);
  world().scheduler().LocalMoveY(*door, y, kDoorSeconds).OnComplete([self] {
    if (self) self->isRaising = false;
  });
}

void GearAutoTriggerArea::OnTriggerEnter(eng::Collider& other) {
  // An entry while the door is still moving, even downwards, is ignored and not remembered.
  if (isInArea || isRaising || !PlayerTagged(other.gameObject(), PlayerTag::Exact)) return;
  DoorTo(upPosY);
}

void GearAutoTriggerArea::OnTriggerExit(eng::Collider& other) {
  if (!PlayerTagged(other.gameObject(), PlayerTag::Exact)) return;
  isInArea = false;
  // A door still rising stays up until the hero comes and goes again.
  if (!isRaising) DoorTo(donwPosY);
}

void GearMoveFloor::Describe(eng::Type<GearMoveFloor>& type) {
  type.Field("movePosA", &GearMoveFloor::movePosA)
      .Field("movePosB", &GearMoveFloor::movePosB)
      .Field("moveTime", &GearMoveFloor::moveTime)
      .Field("stayTime", &GearMoveFloor::stayTime)
      .Field("isMoveY", &GearMoveFloor::isMoveY);
}

// Waits once at the starting place before the first leg. That leg goes to B, so the floor is
// expected to be placed at A.
void GearMoveFloor::OnStart() {
  eng::Ref<GearMoveFloor> self(this);
  world().scheduler().DelayedCall(*this, stayTime, [self] {
    if (self) self->Leg(true);
  });
}

// Each leg sets up the next through the scheduler, with the direction reversed. With the default
// times a full round is 3 + 1.5 + 3 + 1.5 = 9 seconds. moveTime holds for a leg of any length, so
// stops further apart make the floor faster.
void GearMoveFloor::Leg(bool toB) {
  const eng::Vec3& to = toB ? movePosB : movePosA;
  eng::Scheduler& scheduler = world().scheduler();
  eng::Tween move = isMoveY ? scheduler.LocalMoveY(gameObject(), to.y, moveTime) : scheduler.LocalMoveX(gameObject(), to.x, moveTime);
  eng::Ref<GearMoveFloor> self(this);
  move.OnComplete([self, toB] {
    if (!self) return;
    self->world().scheduler().DelayedCall(*self, self->stayTime, [self, toB] {
      if (self) self->Leg(!toB);
    });
  });
}

// Ends a leg in progress. A pause in progress is covered by the reference check in its callback.
void GearMoveFloor::OnDestroy() { world().scheduler().KillTarget(&gameObject()); }

void PlayerOnMoveFloor::Describe(eng::Type<PlayerOnMoveFloor>&) {}

void PlayerOnMoveFloor::OnTriggerEnter(eng::Collider& other) {
  // As a child the hero is moved along with this object's transform, so no code has to add the
  // floor's motion to his.
  if (PlayerTagged(other.gameObject())) other.gameObject().transform().SetParent(&transform());
}

void PlayerOnMoveFloor::OnTriggerExit(eng::Collider& other) {
  if (PlayerTagged(other.gameObject())) other.gameObject().transform().SetParent(nullptr);
}

void GearWallDown::Describe(eng::Type<GearWallDown>& type) {
  type.Field("taget", &GearWallDown::taget)
      .Field("isDown", &GearWallDown::isDown)
      .Field("downPosY", &GearWallDown::downPosY)
      .Field("posA", &GearWallDown::posA)
      .Field("posB", &GearWallDown::posB)
      .Field("needTime", &GearWallDown::needTime);
}

// Looks for the hero every frame until the wall has been set off. posA and posB are opposite
// corners of the watched rectangle, read anew each time, so the area follows them if they move. If
// any of the three objects is missing, nothing happens.
void GearWallDown::OnUpdate() {
  if (isDown || !posA || !posB || !taget) return;
  const eng::Vec3 a = posA->transform().position(), b = posB->transform().position();
  eng::Collider* found = eng::Physics2D::Of(world()).OverlapArea({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({"player"}));
  // The layer mask alone is not enough; the collider found must also carry the exact tag. If it
  // does not, the search is repeated next frame.
  if (!found || !PlayerTagged(found->gameObject(), PlayerTag::Exact)) return;
  // Marks the start of the drop, not its end, and stops further searches. A wall whose isDown is
  // already set in the scene stays where it is.
  isDown = true;
  world().scheduler().LocalMoveY(*taget, downPosY, needTime).SetEase(eng::Ease::InOutBounce);
}

void GearWaterStone::Describe(eng::Type<GearWaterStone>& type) {
  type.Field("endPosX", &GearWaterStone::endPosX)
      .Field("moveLeftTime", &GearWaterStone::moveLeftTime)
      .Field("canTigger", &GearWaterStone::canTigger);
}

void GearWaterStone::OnTriggerEnter(eng::Collider& other) {
  // canTigger is read only at the moment of entry, so a hero already inside when it is set has to
  // leave and come in again.
  if (!canTigger || isMove_ || !PlayerTagged(other.gameObject())) return;
  isMove_ = true;
  world().scheduler().LocalMoveX(gameObject(), endPosX, moveLeftTime);
}

void GearTriggerUpDowStone::Describe(eng::Type<GearTriggerUpDowStone>& type) {
  type.Action("StartUp", &GearTriggerUpDowStone::StartUp)
      .Action("StartDown", &GearTriggerUpDowStone::StartDown)
      .Action("StopUpPos", &GearTriggerUpDowStone::StopUpPos)
      .Action("StopDownPos", &GearTriggerUpDowStone::StopDownPos);
}

void GearTriggerUpDowStone::OnStart() {
  anim_.Reset(gameObject().GetComponent<eng::Animator>());
  // Begins in the lower resting state, the same one StopDownPos selects.
  Play("downstop");
}

void GearTriggerUpDowStone::Play(const char* state) {
  if (anim_) anim_->Play(state);
}
void GearTriggerUpDowStone::StartUp() { Play("up"); }
void GearTriggerUpDowStone::StartDown() { Play("down"); }
// StartUp and StartDown do not lead to the resting states by themselves here; this action and
// StopDownPos have to be called for that.
void GearTriggerUpDowStone::StopUpPos() { Play("upstop"); }
void GearTriggerUpDowStone::StopDownPos() { Play("downstop"); }

void GearLaGanStone::Describe(eng::Type<GearLaGanStone>& type) {
  type.Field("openSound", &GearLaGanStone::openSound)
      .Field("block0", &GearLaGanStone::block0)
      .Field("block1", &GearLaGanStone::block1)
      .Field("block2", &GearLaGanStone::block2)
      .Field("block3", &GearLaGanStone::block3)
      .Field("block4", &GearLaGanStone::block4)
      .Field("block5", &GearLaGanStone::block5)
      .Field("block6", &GearLaGanStone::block6)
      .Field("block7", &GearLaGanStone::block7)
      .Field("block8", &GearLaGanStone::block8);
}

void GearLaGanStone::PlayOpen() {
  SoundManager* sound = SoundManager::Instance();
  if (sound && openSound) sound->PlayAudioEffect(*openSound);
}

// Blocks 1 to 8 start together and end level with block0, which does not move. Each takes k
// eighths of needTime: with 4 seconds, block1 arrives after 0.5, block4 after 2 and block8 after
// 4, so the stair forms step by step.
void GearLaGanStone::MoveUp(float needTime, std::function<void()> callback) {
  PlayOpen();
  if (!block0) {
    eng::log::Error("{}: the stone stair has no block0", Path());
    return;
  }
  // Read in local coordinates, as the tweens are, so the blocks are expected to share block0's
  // parent.
  const float top = block0->transform().localPosition().y;
  eng::Ref<eng::GameObject>* blocks[] = {&block1, &block2, &block3, &block4, &block5, &block6, &block7, &block8};
  for (int k = 1; k <= 8; ++k) {
    const eng::Ref<eng::GameObject>& block = *blocks[k - 1];
    // A missing block leaves a gap but does not change the timing of the others.
    if (!block) continue;
    eng::Tween t = world().scheduler().LocalMoveY(*block, top, needTime * k / 8.0);
    // block8 arrives last, so its end is the end of the whole rise. The callback depends on it:
    // without block0 or block8 it is not called.
    if (k == 8 && callback) t.OnComplete(callback);
  }
}

// Lowers the two top blocks and leaves the rest standing. With needTime 4, block7 is down after 2
// seconds and block8 after 4, which is why the callback hangs on block8; if that block is missing,
// the callback is not called.
void GearLaGanStone::MoveDown(float needTime, std::function<void()> callback) {
  PlayOpen();
  if (block8) {
    eng::Tween t = world().scheduler().LocalMoveY(*block8, kBlock8DownY, needTime);
    if (callback) t.OnComplete(callback);
  }
  if (block7) world().scheduler().LocalMoveY(*block7, kBlock7DownY, needTime * 0.5);
}

}  // namespace game
