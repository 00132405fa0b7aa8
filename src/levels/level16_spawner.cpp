#include "levels/level16_spawner.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "player/base_player.h"
#include "services/clock_text.h"
#include "services/event_service.h"
#include "services/events.h"
#include "ui/ui_controller.h"

#include <cmath>

namespace game {

std::string LeftTimeText(float seconds) {
  const std::string text = MinutesSeconds(seconds);
  const int wholeSeconds = std::max(0, static_cast<int>(seconds)) % 60;
  return wholeSeconds == 0 ? "<color=red>" + text + "</color>" : text;
}

void Level16Spawner::Describe(eng::Type<Level16Spawner>& type) {
  type.Implements<ICountdownLevel>();
  type.Base<LevelScript>()
      .Field("gearTimePreab", &Level16Spawner::gearTimePreab)
      .Field("totalTime", &Level16Spawner::totalTime)
      .Action("StartGearTime", &Level16Spawner::StartGearTime)
      .Action("ShowTimeEndLose", &Level16Spawner::ShowTimeEndLose);
}

void Level16Spawner::Opening(MainMission&) {
  // A delayed call of game time: a pause that began before it holds it.
  world().scheduler().DelayedCall(*this, kShowAfterSeconds, [this] { StartGearTime(); });
  EventService::Instance().GetEvent<ControlPlayerEvent>().Publish(ControlPlayerEvent::MoveOutLeftLadder);
}

void Level16Spawner::StartGearTime() {
  if (coroutineTime.running()) return;  // one countdown: a second would take two seconds a second
  gearTime = eng::Ref<eng::GameObject>(world().Service<eng::Templates>().Instantiate(gearTimePreab.path));
  if (auto* text = gearTime ? gearTime->GetComponent<GearLimitTime>() : nullptr) text->Init(totalTime);
  else eng::log::Error("{}: \"{}\" gives no countdown text", Path(), gearTimePreab.path);
  coroutineTime = StartRoutine(CountDown(), "CountDown");
}

std::string Level16Spawner::GetLeftTime() {
  timeStr = LeftTimeText(totalTime);
  return timeStr;
}

eng::Routine Level16Spawner::CountDown() {
  // Real seconds: the air goes on running out under a pause, a panel or a slowed world.
  for (;;) {
    totalTime = std::max(totalTime - 1, 0.0f);
    co_await eng::RealSeconds(1);
    // A bottle taken within that second still counts: the check comes after the wait.
    if (totalTime <= 0) break;
  }
  PauseGame();
  co_await eng::RealSeconds(kDeathAfterSeconds);
  ShowTimeEndLose();
}

void Level16Spawner::ShowTimeEndLose() {
  if (auto* hero = world().FindObjectOfType<BasePlayer>()) hero->BeAttack(hero->curHp);
}

// --- the HUD text ------------------------------------------------------------------------------

std::optional<std::string> GearLimitTime::LeftTime() const {
  if (auto* level = world().FindObjectOfType<Level16Spawner>()) return level->GetLeftTime();
  return std::nullopt;
}

}  // namespace game
