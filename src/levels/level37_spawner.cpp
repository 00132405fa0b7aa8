/*
 * Looks up the chasing walls only when the start is asked for, and leaves the walls whose
 * component is disabled standing still.
 */
#include "levels/level37_spawner.h"

#include "bosses/wall/final_boss.h"
#include "engine/core/world.h"

namespace game {

void Level37Spawner::Describe(eng::Type<Level37Spawner>& type) {
  type.Implements<IFinalBossStart>();
  type.Base<LevelScript>().Action("StartFinalBoss", &Level37Spawner::StartFinalBoss);
}

void Level37Spawner::StartFinalBoss() {
  for (FinalBoss* wall : world().FindObjectsOfType<FinalBoss>())
    if (wall->enabled()) wall->StartMove();
}

}  // namespace game
