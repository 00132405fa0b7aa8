/*
 * Sets the cavern up for the platform and starts the ally's fight. InitMapByStatus shows the story
 * object and picks the spawn delay and the boss's health; ChangeSmiFight later sets the ally
 * fighting and shows the start trigger.
 */
#include "levels/level25_spawner.h"

#include "bosses/boss_fingh_record.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "enemies/spawners/pos_spawner.h"
#include "player/player_controller.h"
#include "rooms/ally/gear_smisi.h"
#include "services/config_manager.h"

namespace game {

void Level25Spawner::Describe(eng::Type<Level25Spawner>& type) {
  type.Implements<IBossOverStory>();
  type.Base<LevelScript>()
      .Required("storyObj", &Level25Spawner::storyObj)
      .Required("startTrigger", &Level25Spawner::startTrigger)
      .Action("ChangeSmiFight", &Level25Spawner::ChangeSmiFight)
      .Action("AnimBossOver", &Level25Spawner::AnimBossOver);
}

void Level25Spawner::OnStart() {
  LevelScript::OnStart();
  // The hero may hand the controls to the dog in the cavern.
  if (PlayerController* pc = playerController()) pc->showNoChangeControl = false;
}

void Level25Spawner::InitMapByStatus() {
  LevelScript::InitMapByStatus();
  SetShown(storyObj.get(), true);
  const ConfigManager* config = ConfigManager::Instance();
  // With no config the level counts as a phone.
  const bool desktop = config && config->isPc;
  // On desktop the spawners keep their own delays.
  if (!desktop)
    for (PosSpawner* spawner : world().FindObjectsOfType<PosSpawner>()) spawner->delayTime = kPhoneSpawnDelay;
  // The health is left on the fight record, not set on the boss here.
  if (auto* record = world().FindObjectOfType<BossFinghtRecord>())
    record->bossHp = desktop ? kDesktopBossHp : kPhoneBossHp;
  else
    eng::log::Error("{}: no fight record for the mother's health", Path());
}

void Level25Spawner::ChangeSmiFight() {
  if (auto* smith = world().FindObjectOfType<GearSmisi>())
    smith->isFighting = true;
  else
    eng::log::Error("{}: no ally in the cavern", Path());
  // Shown even when no ally was found, so his absence does not hold the trigger back.
  SetShown(startTrigger.get(), true);
}

}  // namespace game
