// The switch sequence's pieces.
#include "mechanisms/switches/switch_sequence.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "player/base_player.h"
#include "player/pet/pet_controller.h"
#include "services/game_manager.h"
#include "services/scene_effect_manager.h"
#include "world/camera/camer_ctrol_move.h"
#include "world/camera/smooth_camera.h"

#include <utility>

namespace game {

// Runs a switch's sequence as a chain of continuations: each piece starts a camera move, a screen
// effect or a delay and hands on the step to run afterwards, so no call blocks. OnUpdate polls the
// hold control, pauses the game and schedules OpenGear, which the derived switch builds from these
// pieces. The pan pieces work through CamerCtrolMove, the fade pieces through SceneEffectManager
// and the target list of CameraFollow. isOpened is the latch that keeps a running sequence from
// starting again until Rearm clears it.
void SwitchSequence::Describe(eng::Type<SwitchSequence>& type) {
  type.Field("openBar", &SwitchSequence::openBar)
      .Field("isOpened", &SwitchSequence::isOpened)
      .Field("needTime", &SwitchSequence::needTime);
}

void SwitchSequence::OnUpdate() {
  if (isOpened || !openBar || !openBar->WatchReach()) return;
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
  // Latched in the frame of the pause, not when OpenGear runs: in the 0.5 s between, later frames
  // could otherwise queue OpenGear again.
  isOpened = true;
  After(FirstStepSeconds(), [this] { OpenGear(); });
}

void SwitchSequence::After(double seconds, Step step) {
  // Steps usually capture a bare `this`, so the handle is tested when the delay ends and the step
  // is dropped if the switch is gone. An empty step is allowed and just lets the time pass.
  eng::Ref<SwitchSequence> self(this);
  world().scheduler().DelayedCall(*this, seconds, [self, step = std::move(step)] {
    if (self && step) step();
  });
}

void SwitchSequence::HideHud() {
  // Kept in mainUI_ because ShowHud does no search of its own: without a HideHud before it,
  // ShowHud does nothing.
  mainUI_.Reset(world().Find(kHudName));
  if (mainUI_) mainUI_->SetActive(false);
}

void SwitchSequence::ShowHud() {
  if (mainUI_) mainUI_->SetActive(true);
}

eng::CameraFollow* SwitchSequence::Follow() const { return eng::CameraFollow::Main(); }

void SwitchSequence::RestoreSmoothing(eng::CameraFollow& follow) { CamerCtrolMove::RestoreFollowSmoothing(follow); }

void SwitchSequence::PanTo(double seconds, eng::GameObject& target, Step then) {
  Pan(seconds, target.transform().position(), std::move(then), &target);
}

void SwitchSequence::PanToPoint(double seconds, eng::Vec3 at, Step then) { Pan(seconds, at, std::move(then), nullptr); }

void SwitchSequence::Pan(double seconds, eng::Vec3 at, Step then, eng::GameObject* target) {
  CamerCtrolMove* pan = CamerCtrolMove::Main();
  if (!pan) {
    eng::log::Error("{}: no camera pan on the main camera; the sequence goes on without it", Path());
    // `then` still runs, after the same time: the game is paused by now, and a dropped step would
    // keep the sequence from ever reaching its resume.
    After(seconds, std::move(then));
    return;
  }
  pan->MoveTo(static_cast<float>(seconds), at, std::move(then), target);
}

eng::GameObject* SwitchSequence::ControlledCharacter() const {
  // With no dog in the scene this falls through to the hero; callers must still expect null.
  if (openBar && openBar->isPetDog)
    if (auto* dog = world().FindObjectOfType<PetController>()) return &dog->gameObject();
  auto* hero = world().FindObjectOfType<BasePlayer>();
  return hero ? &hero->gameObject() : nullptr;
}

void SwitchSequence::PanBack(double seconds, Step then) {
  for (SmoothCamera* look : world().FindObjectsOfType<SmoothCamera>()) look->SetEnabled(true);
  CamerCtrolMove* pan = CamerCtrolMove::Main();
  eng::GameObject* character = ControlledCharacter();
  if (!pan || !character) {
    eng::log::Error("{}: no camera pan or no character to give the camera back to", Path());
    After(seconds, std::move(then));
    return;
  }
  pan->MoveBackTo(static_cast<float>(seconds), *character, std::move(then));
}

void SwitchSequence::Cover(Step then) {
  if (eng::GameObject* effects = world().Find(SceneEffectManager::kObjectName))
    if (auto* cover = effects->GetComponent<SceneEffectManager>()) cover->PlayOutEffect();
  eng::CameraFollow* follow = Follow();
  if (follow) follow->RemoveAllCameraTargets(0);
  After(kCoveredSeconds, std::move(then));
  if (follow) {
    // This holds through every LookAt that follows; UncoverHome puts the smoothing of play back,
    // so a fade sequence that ends another way has to call RestoreSmoothing itself.
    follow->verticalFollowSmoothness = CamerCtrolMove::kLedSmoothness;
    follow->horizontalFollowSmoothness = CamerCtrolMove::kLedSmoothness;
  }
}

// Only adds to the camera's targets: `target` is the sole one because Cover or UncoverHome emptied
// the list before.
void SwitchSequence::UncoverAt(eng::GameObject& target) {
  if (eng::CameraFollow* follow = Follow()) follow->AddCameraTarget(target, 1, 1, 0, {0, 0});
  if (eng::GameObject* effects = world().Find(SceneEffectManager::kObjectName))
    if (auto* cover = effects->GetComponent<SceneEffectManager>()) cover->PlayInEffect();
}

void SwitchSequence::LookAt(eng::GameObject* target, Step next) {
  if (target) UncoverAt(*target);
  After(kUncoverSeconds, std::move(next));
}

void SwitchSequence::CoverAndLook(eng::GameObject* target, Step next) {
  // The target is held by handle over the covered time, as it may be destroyed meanwhile; LookAt
  // accepts null and still goes on to `next`.
  Cover([this, target = eng::Ref<eng::GameObject>(target), next = std::move(next)] { LookAt(target.get(), next); });
}

void SwitchSequence::RunSteps(std::vector<Act> rows) {
  auto table = std::make_shared<std::vector<Act>>(std::move(rows));
  // Row i calls run(i + 1) when it is done; the table lives as long as a row may still call.
  auto run = std::make_shared<std::function<void(size_t)>>();
  *run = [table, weak = std::weak_ptr<std::function<void(size_t)>>(run)](size_t i) {
    // With three rows, the last one's `next` calls run(3) and ends here; an empty table ends at
    // run(0). A row that never calls its `next` stops the table.
    if (i >= table->size()) return;
    // The function holds itself only weakly, since a strong capture would be a cycle that is never
    // freed. The strong copy goes into the row's `next`, which keeps the runner alive after
    // RunSteps has returned.
    auto self = weak.lock();
    (*table)[i]([table, self, i] {
      if (self) (*self)(i + 1);
    });
  };
  (*run)(0);
}

void SwitchSequence::UncoverHome(Step then) {
  if (eng::CameraFollow* follow = Follow()) follow->RemoveAllCameraTargets(0);
  if (eng::GameObject* character = ControlledCharacter()) {
    UncoverAt(*character);
  } else {
    eng::log::Error("{}: no character to give the camera back to", Path());
  }
  ShowHud();
  ResumeGame();
  // The game already runs again at this point, so `then` comes 0.1 s into play.
  After(kSmoothAfterSeconds, [this, then = std::move(then)] {
    if (eng::CameraFollow* follow = Follow()) RestoreSmoothing(*follow);
    if (then) then();
  });
}

void SwitchSequence::ResumeGame() {
  if (GameManager* gm = GameManager::Instance()) gm->ResumeGame();
}

// Both latches have to be cleared, the switch's and its control's, before OnUpdate can open it
// again. A one-use switch ends with ResumeGame instead and leaves isOpened set.
void SwitchSequence::Rearm() {
  isOpened = false;
  if (openBar) {
    openBar->isOpened = false;
    if (openBar->bar) openBar->bar->SetActive(true);
  }
  ResumeGame();
}

}  // namespace game
