#include "levels/level11_spawner.h"

#include "engine/core/game_object.h"
#include "services/memery_manager.h"

namespace game {

void Level11Spawner::InitMapByStatus() {
  LevelScript::InitMapByStatus();
  MemeryManager& save = MemeryManager::Instance();
  if (save.GetCurMainMission().missionId != kFishMainMission) return;
  // Without the side mission, or with its fish all caught, the pond stays as the scene has it.
  const SysMission* fish = save.GetSysMission(kFishSideMission);
  if (fish && fish->missionNum <= kFishMostCaught) SetShown(gameObject().FindChild(kFishPond), true);
}

}  // namespace game
