#include "levels/sixth_stage_levels.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/game_manager.h"

namespace game {

SixthStageLevel::SixthStageLevel(int level) {
  sceneName = "Level_" + std::to_string(level);
  music = kMusic;
}

void SixthStageLevel::OnStart() {
  PlainLevel::OnStart();
  // Here "changeControl" hands the controls to the dog and back.
  AllowControlChange();
}

void Level33Spawner::OnUpdate() {
  const float scale = world().timeScale();
  eng::log::Debug("Level_33: time scale {}", scale);
  if (scale > 1)
    if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
}

}  // namespace game
