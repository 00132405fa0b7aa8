/*
 * Ends the fight in two steps: StopFire stops the fight record, whose callback leads to
 * CallChangeSence, which silences the music and runs the scene's closing list.
 */
#include "levels/level39_spawner.h"

#include "bosses/boss_fingh_record.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "player/player_controller.h"
#include "services/sound_manager.h"

namespace game {

void Level39Spawner::Describe(eng::Type<Level39Spawner>& type) {
  type.Implements<IFinalFightLevel>();
  type.Base<LevelScript>()
      .Action("StopFire", &Level39Spawner::StopFire)
      .Action("CallChangeSence", &Level39Spawner::CallChangeSence);
}

void Level39Spawner::OnStart() {
  LevelScript::OnStart();
  AllowControlChange();
}

void Level39Spawner::StopFire() {
  auto* record = world().FindObjectOfType<BossFinghtRecord>();
  if (!record) {
    eng::log::Error("{}: no fight record to stop", Path());
    // With no record there is no callback to wait for, so the closing steps run directly and the
    // level can still end.
    CallChangeSence();
    return;
  }
  record->StopRecordFight([this] { CallChangeSence(); });
}

void Level39Spawner::CallChangeSence() {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopBGaudio();
  Run("closing");
}

}  // namespace game
