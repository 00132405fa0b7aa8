#include "levels/registrations.h"

#include "engine/core/world.h"
#include "levels/boss_level_spawners.h"
#include "levels/level1_spawner.h"
#include "levels/level39_spawner.h"
#include "levels/level40_spawner.h"
#include "levels/level_countdown.h"
#include "levels/level37_spawner.h"
#include "levels/level2_spawner.h"
#include "levels/level3_spawner.h"
#include "levels/level5_spawner.h"
#include "levels/level6_spawner.h"
#include "levels/level11_spawner.h"
#include "levels/plain_level_spawner.h"
#include "levels/sixth_stage_levels.h"

namespace game {
void RegisterLevelsComponents() {
  eng::Register<Level1Spawner>();
  eng::Register<Level37Spawner>();
  eng::Register<Level2Spawner>();
  eng::Register<Level39Spawner>();
  eng::Register<Level3Spawner>();
  eng::Register<Level5Spawner>();
  eng::Register<PlainLevelSpawner>();
  eng::Register<Level29Spawner>();
  eng::Register<Level30Spawner>();
  eng::Register<Level31Spawner>();
  eng::Register<Level32Spawner>();
  eng::Register<Level33Spawner>();
  eng::Register<Level38Spawner>();
  eng::Register<Level18Spawner>();
  eng::Register<Level4Spawner>();
  eng::Register<Level6Spawner>();
  eng::Register<Level10Spawner>();
  eng::Register<Level11Spawner>();
  eng::Register<Level20Spawner>();
  eng::Register<Level21Spawner>();
  eng::Register<Level25Spawner>();
  eng::Register<Level26Spawner>();
  eng::Register<Level40Spawner>();
  eng::Register<LevelCountdown>();
}
}  // namespace game
