#include "levels/boss_level_spawners.h"

namespace game {

void Level18Spawner::Describe(eng::Type<Level18Spawner>& type) {
  type.Base<LevelScript>().Field("won", &Level18Spawner::won).Action("SaveStoryMission", &Level18Spawner::SaveStoryMission);
}

}  // namespace game
