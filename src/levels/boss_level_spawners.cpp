// The snake pit's side mission and the power station's store.
#include "levels/boss_level_spawners.h"

#include "mechanisms/exits/level_steps.h"
#include "services/destination.h"
#include "services/mission_service.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"

namespace game {

void Level38Spawner::Describe(eng::Type<Level38Spawner>& type) { type.Base<LevelScript>(); }

void Level38Spawner::Opening(MainMission& mission) {
  (void)mission;
  // Outside a story game, or with no game manager, the side mission is not taken.
  if (GameManager* game = GameManager::Instance(); game && game->isStory) MissionService::AcceptSide(kSideMission);
}

void Level18Spawner::Describe(eng::Type<Level18Spawner>& type) {
  type.Base<LevelScript>().Action("SaveStoryMission", &Level18Spawner::SaveStoryMission);
}

// Marks this level as passed and sets the continue point at the next scene's entry marker; outside
// a story game neither is touched.
void Level18Spawner::SaveStoryMission() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->isStory) return;
  // The mark goes straight into the save manager's own memeryData.
  AddPassedSence(MemeryManager::Instance().memeryData, kScene);
  SaveContinue(*this, {kNextScene, kEntryMarker});
}

}  // namespace game
