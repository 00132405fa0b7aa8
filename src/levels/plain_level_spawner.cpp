#include "levels/plain_level_spawner.h"

namespace game {

void PlainLevelSpawner::Describe(eng::Type<PlainLevelSpawner>& type) {
  type.Base<LevelScript>()
      .Field("sceneName", &PlainLevelSpawner::sceneName)
      .Field("music", &PlainLevelSpawner::music)
      .Field("outdoor", &PlainLevelSpawner::outdoor);
}

}  // namespace game
