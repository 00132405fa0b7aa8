/*
 * Runs the bomb from the first tick to the hero's death. StartGearBombTime puts up the HUD text
 * and starts CountDown, which lowers totalTime while the text reads it back through GetLeftTime.
 * Zero, or GameOverByTimeLimit, leads into ShowBombAndLose, and from there each step schedules the
 * next, ending in KillPlayer. StopTimer ends the count but not an explosion already begun.
 */
#include "levels/level14_spawner.h"

#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/render/camera_follow.h"
#include "player/base_player.h"
#include "services/clock_text.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/scene_effect_manager.h"
#include "services/sound_manager.h"
#include "ui/ui_controller.h"

#include <cmath>

namespace game {

// --- the HUD text ---------------------------------------------------------------------------------

std::optional<std::string> GearBombTime::LeftTime() const {
  // Asked for by interface, so the text does not depend on Level14Spawner itself.
  if (auto* level = world().FindObjectOfType<IBombCountdownLevel>()) return level->GetLeftTime();
  return std::nullopt;
}

// --- the level ------------------------------------------------------------------------------------

void Level14Spawner::Describe(eng::Type<Level14Spawner>& type) {
  type.Implements<IBombCountdownLevel>();
  type.Base<LevelScript>()
      .Field("gearBombTimePreab", &Level14Spawner::gearBombTimePreab)
      .Field("totalTime", &Level14Spawner::totalTime)
      .Field("timeBomb", &Level14Spawner::timeBomb)
      .Action("StartGearBombTime", &Level14Spawner::StartGearBombTime)
      .Action("StopTimer", &Level14Spawner::StopTimer)
      .Action("GameOverByTimeLimit", &Level14Spawner::GameOverByTimeLimit);
}

void Level14Spawner::StartGearBombTime() {
  // A second count would take two seconds off each second, and none may start once the bomb is
  // going off.
  if (BombTimeRunning() || exploding_) return;
  if (eng::GameObject* text = world().Service<eng::Templates>().Instantiate(gearBombTimePreab.path)) {
    gearBombTime = text;
    if (auto* shown = text->GetComponent<GearBombTime>()) shown->Init(totalTime);
  } else {
    // Only the text is lost; the bomb still counts down.
    eng::log::Error("{}: no countdown text template '{}'", Path(), gearBombTimePreab.path);
  }
  coroutineTime = StartRoutine(CountDown(), "CountDown");
}

eng::Routine Level14Spawner::CountDown() {
  // Real seconds: the pause layer (time scale 0) and the panels' game pause leave the bomb running.
  // The first second comes off at once, so a bomb set to T seconds goes off T seconds later.
  for (;;) {
    totalTime -= 1;
    // Clamped before the wait, so no negative time is shown: from 3 the values are 2, 1 and 0,
    // each held for a second, and the loop ends after 3 s.
    if (totalTime <= 0) totalTime = 0;
    co_await eng::RealSeconds(1);
    if (totalTime <= 0) break;
  }
  ShowBombAndLose();
}

std::string Level14Spawner::GetLeftTime() const {
  // 125 gives 5 and stays plain; 120 gives 0 and turns red, as does zero itself.
  const int seconds = static_cast<int>(std::fmod(totalTime, 60.0f));
  timeStr = MinutesSeconds(totalTime);
  if (seconds == 0) timeStr = "<color=red>" + timeStr + "</color>";
  return timeStr;
}

// totalTime is left as it is, so a later start goes on from the time left.
void Level14Spawner::StopTimer() {
  coroutineTime.Stop();
  if (gearBombTime) world().Destroy(gearBombTime.get());
  gearBombTime = nullptr;
}

void Level14Spawner::GameOverByTimeLimit() {
  eng::log::Info("时间 到game over");
  ShowBombAndLose();
}

void Level14Spawner::ShowBombAndLose() {
  // The countdown and GameOverByTimeLimit both lead here; only the first call schedules the
  // sequence.
  if (exploding_) return;
  exploding_ = true;
  coroutineTime.Stop();
  eng::log::Info("时间到了 C4爆炸");
  // A wire panel still open at zero goes first: it would resume the game under the sequence.
  if (auto* wires = world().FindObjectOfType<GearRemoveBombPanel>()) wires->ClosePanel();
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
  ShowSceneOut1();
}

void Level14Spawner::ShowSceneOut1() {
  if (auto* follow = world().FindObjectOfType<eng::CameraFollow>()) {
    follow->verticalFollowSmoothness = 0;
    follow->horizontalFollowSmoothness = 0;
    // The camera now follows nothing until ShowSceneIn1 gives it the bomb.
    follow->RemoveAllCameraTargets();
  }
  if (SceneEffectManager* effects = SceneEffectManager::Find(world())) effects->PlayOutEffect();
  world().scheduler().DelayedCall(*this, kCoveredSeconds, [this] { ShowSceneIn1(); });
}

void Level14Spawner::ShowSceneIn1() {
  // Without a bomb object the camera gets no target, but the sequence still goes on to the hero's
  // death.
  if (auto* follow = world().FindObjectOfType<eng::CameraFollow>(); follow && timeBomb) follow->AddCameraTarget(*timeBomb);
  if (SceneEffectManager* effects = SceneEffectManager::Find(world())) effects->PlayInEffect();
  world().scheduler().DelayedCall(*this, kUncoverSeconds, [this] { StartBomb(); });
}

void Level14Spawner::StartBomb() {
  SetShown(timeBomb.get(), true);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(kBlastSound);
  EventService::Instance().GetEvent<GearPetrolEvent>().Publish();
  world().scheduler().DelayedCall(*this, kBlastSeconds, [this] { KillPlayer(); });
}

void Level14Spawner::KillPlayer() {
  // A blow of exactly his current health, dealt through BeAttack rather than by setting curHp.
  if (auto* hero = world().FindObjectOfType<BasePlayer>()) hero->BeAttack(hero->curHp);
}

}  // namespace game
