#include "levels/level39_spawner.h"

#include "bosses/boss_fingh_record.h"
#include "bosses/final/plant_glass.h"
#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "mechanisms/exits/level_steps.h"
#include "services/mission_service.h"
#include "player/player_controller.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/sence_manager.h"
#include "services/sound_manager.h"

namespace game {

void Level39Spawner::Describe(eng::Type<Level39Spawner>& type) {
  type.Base<LevelScript>()
      .Action("ShowBoss", &Level39Spawner::ShowBoss)
      .Action("StopFire", &Level39Spawner::StopFire)
      .Action("CallChangeSence", &Level39Spawner::CallChangeSence);
}

void Level39Spawner::OnStart() {
  LevelScript::OnStart();
  // The hero may hand the controls to the dog in the arena.
  if (PlayerController* pc = playerController()) pc->showNoChangeControl = false;
  world().scheduler().DelayedCall(*this, kShowBossDelay, [this] { ShowBoss(); });
}

void Level39Spawner::Opening(MainMission&) {
  const GameManager* game = GameManager::Instance();
  if (game && game->isStory) MissionService::AcceptSide(kArrivalSideMission);
}

void Level39Spawner::ShowBoss() {
  if (auto* glass = world().FindObjectOfType<PlantGlass>())
    glass->StartGO();
  else
    eng::log::Error("{}: the arena has no culture glass to start", Path());
}

void Level39Spawner::StopFire() {
  auto* record = world().FindObjectOfType<BossFinghtRecord>();
  if (!record) {
    eng::log::Error("{}: no fight record to stop", Path());
    CallChangeSence();
    return;
  }
  record->StopRecordFight([this] { CallChangeSence(); });
}

void Level39Spawner::CallChangeSence() {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopBGaudio();
  const GameManager* game = GameManager::Instance();
  if (!game || !game->isStory) {
    GoTo(world(), {kMenuScene, ""});
    return;
  }
  AddPassedSence(MemeryManager::Instance().memeryData, kScene);
  SaveContinue(*this, {kContinueScene, kContinueArrival});
}

void Level39Spawner::UpdateMemeryDataOverCall() { world().Service<eng::Scenes>().Load(kNextScene); }

}  // namespace game
