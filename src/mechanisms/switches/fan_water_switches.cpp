// The blade fans and their switch; the freezing pool and its switch.
#include "mechanisms/switches/fan_water_switches.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera_follow.h"
#include "engine/render/sprite_renderer.h"
#include "player/base_player.h"
#include "services/game_manager.h"

#include <utility>

namespace game {

// Reverses a pair of blade fans and freezes a poisoned pool, each worked by a switch built on
// SwitchSequence. The fan switch pauses the game and hands its fans a callback; a fan turns over,
// waits, then calls back into AnimOver, which resumes the game and rearms the switch. The pool
// shows either its water or its frozen floor, and OpenFroenFloor swaps them. The pool's switch
// makes that swap straight from OnUpdate, while its OpenGear, registered as an action, wraps the
// same swap in a camera sequence.
void GearHitFan::Describe(eng::Type<GearHitFan>& type) {
  type.Implements<IFan>();
  type.Field("attackNum", &GearHitFan::attackNum)
      .Field("rotationVector", &GearHitFan::rotationVector)
      .Field("rotateSpeed", &GearHitFan::rotateSpeed)
      .Field("changeTime", &GearHitFan::changeTime);
}

void GearHitFan::OnStart() { realSpeed = rotateSpeed; }

void GearHitFan::OnUpdate() {
  // Scaling by the frame time keeps the turn independent of the frame rate: at 90 degrees a
  // second, sign -1 and a 0.02 s frame, the step is -1.8 degrees.
  transform().Rotate(realSpeed * static_cast<float>(rotationVector) * static_cast<float>(world().time().deltaTime));
}

void GearHitFan::OnDestroy() { world().scheduler().KillTarget(&gameObject()); }

void GearHitFan::AttackPlayer(BasePlayer& bp) { bp.BeAttack(attackNum); }

// Two chained timers: the sign flips at 1 s and the callback runs at 2 s. Only one callback is
// held, so a call made before the last has finished replaces its action; start a new turn from the
// callback or later.
void GearHitFan::ChangeRotationVector(std::function<void()> action) {
  changeCallAction = std::move(action);
  const eng::Ref<GearHitFan> self(this);
  world().scheduler().DelayedCall(*this, kTurnSeconds, [self] {
    if (!self) return;
    self->rotationVector = -self->rotationVector;
    self->realSpeed = self->rotateSpeed;
    self->world().scheduler().DelayedCall(*self, kTurnSeconds, [self] {
      if (!self) return;
      // Moved out and cleared before it runs, so an action that asks for another turn can store a
      // new callback without it being wiped here.
      auto call = std::move(self->changeCallAction);
      self->changeCallAction = nullptr;
      if (call) call();
    });
  });
}

void GearFanOnOff::Describe(eng::Type<GearFanOnOff>& type) {
  type.Base<SwitchSequence>()
      .Field("fanLeft", &GearFanOnOff::fanLeft)
      .Field("fanRight", &GearFanOnOff::fanRight)
      .Field("tipUi", &GearFanOnOff::tipUi)
      .Field("camerTarget", &GearFanOnOff::camerTarget)
      .Action("AnimOver", &GearFanOnOff::AnimOver);
}

void GearFanOnOff::OpenGear() {
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
  const eng::Ref<GearFanOnOff> self(this);
  // Each fan that is set gets its own callback, so with two fans AnimOver runs twice, and whatever
  // is added there must bear the repeat.
  for (GearHitFan* fan : {fanLeft.get(), fanRight.get()})
    if (fan) fan->ChangeRotationVector([self] { if (self) self->AnimOver(); });
}

void GearFanOnOff::AnimOver() {
  ResumeGame();
  After(kRearmSeconds, [this] { Rearm(); });
}

void GearPoisonFroenWater::Describe(eng::Type<GearPoisonFroenWater>& type) {
  type.Field("froenWater", &GearPoisonFroenWater::froenWater)
      .Field("froenFloor", &GearPoisonFroenWater::froenFloor)
      .Field("waterSp", &GearPoisonFroenWater::waterSp)
      .Field("froenSp", &GearPoisonFroenWater::froenSp)
      .Action("OpenFroenFloor", &GearPoisonFroenWater::OpenFroenFloor);
}

void GearPoisonFroenWater::OnStart() {
  sp.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
  if (sp && !waterSp.empty()) sp->SetPicture(waterSp.path);
  if (froenWater) froenWater->SetActive(true);
  if (froenFloor) froenFloor->SetActive(false);
}

void GearPoisonFroenWater::OpenFroenFloor() {
  if (sp && !froenSp.empty()) sp->SetPicture(froenSp.path);
  if (froenWater) froenWater->SetActive(false);
  if (froenFloor) froenFloor->SetActive(true);
}

void GearFroenWaterOnOff::Describe(eng::Type<GearFroenWaterOnOff>& type) {
  type.Base<SwitchSequence>()
      .Field("poisonWater", &GearFroenWaterOnOff::poisonWater)
      .Field("tipUi", &GearFroenWaterOnOff::tipUi)
      .Field("camerTarget", &GearFroenWaterOnOff::camerTarget)
      .Action("OpenGear", &GearFroenWaterOnOff::OpenGear);
}

void GearFroenWaterOnOff::OnUpdate() {
  if (isOpened || !openBar || !openBar->WatchReach()) return;
  GameManager* gm = GameManager::Instance();
  if (gm) gm->PauseGame();
  // Set before the pool changes, and tested first above, so the freeze happens once even while the
  // control still reports being reached.
  isOpened = true;
  if (poisonWater) poisonWater->OpenFroenFloor();
  if (gm) gm->ResumeGame();
}

void GearFroenWaterOnOff::OpenGear() {
  eng::CameraFollow* follow = Follow();
  if (follow) {
    follow->verticalFollowSmoothness = follow->horizontalFollowSmoothness = kTrailSmoothness;
    follow->RemoveAllCameraTargets(0);
    if (poisonWater) follow->AddCameraTarget(poisonWater->gameObject(), 1, 1, 0, {0, 0});
  }
  // Timed from the call: the pool freezes at 0.5 s, the hero is followed again at 1 s, and the
  // normal smoothing returns at 1.1 s, so the way back still uses the trail smoothness.
  After(kFreezeSeconds, [this] {
    if (poisonWater) poisonWater->OpenFroenFloor();
    After(kBackSeconds, [this] {
      eng::CameraFollow* f = Follow();
      if (f) f->RemoveAllCameraTargets(0);
      ResumeGame();
      if (auto* hero = world().FindObjectOfType<BasePlayer>(); hero && f) f->AddCameraTarget(hero->gameObject(), 1, 1, 0, {0, 0});
      After(kSmoothSeconds, [this] {
        if (eng::CameraFollow* f2 = Follow()) RestoreSmoothing(*f2);
      });
    });
  });
}

}  // namespace game
