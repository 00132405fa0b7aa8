/*
 * Makes the level scripts and their helper components known to the engine, one type at a time, so
 * that scenes can name them.
 */
#include "levels/registrations.h"

#include "engine/core/world.h"
#include "levels/boss_level_spawners.h"
#include "levels/level1_spawner.h"
#include "levels/level25_spawner.h"
#include "levels/level27_spawner.h"
#include "levels/level28_spawner.h"
#include "levels/level39_spawner.h"
#include "levels/level40_spawner.h"
#include "levels/level41_spawner.h"
#include "levels/level4_spawner.h"
#include "levels/level_countdown.h"
#include "levels/level37_spawner.h"
#include "levels/level2_spawner.h"
#include "levels/level3_spawner.h"
#include "levels/level5_spawner.h"
#include "levels/level6_spawner.h"
#include "levels/level11_spawner.h"
#include "levels/level14_spawner.h"
#include "levels/level16_spawner.h"
#include "levels/level26_spawner.h"
#include "levels/lab_floor_spawners.h"
#include "levels/plain_level_spawner.h"
#include "levels/sixth_stage_levels.h"

namespace game {
// The shared bases LevelScript, PlainLevel and SixthStageLevel are not registered here, only the
// types built on them. LevelScript could not be created anyway, as its Style is pure virtual.
void RegisterLevelsComponents() {
  eng::Register<Level1Spawner>();
  eng::Register<Level37Spawner>();
  eng::Register<Level2Spawner>();
  eng::Register<Level39Spawner>();
  eng::Register<Level3Spawner>();
  eng::Register<Level5Spawner>();
  eng::Register<PlainLevelSpawner>();
  // An alias of a class template, as are 30, 31, 32 and 38. An alias has no name of its own at run
  // time, so Describe builds one from the number: 29 gives "Level29Spawner".
  eng::Register<Level29Spawner>();
  eng::Register<Level30Spawner>();
  eng::Register<Level31Spawner>();
  eng::Register<Level32Spawner>();
  // A class of its own rather than an alias, because it adds a check on each update.
  eng::Register<Level33Spawner>();
  eng::Register<Level38Spawner>();
  eng::Register<Level18Spawner>();
  eng::Register<Level4Spawner>();
  eng::Register<Level6Spawner>();
  // Aliases of PlainStoryLevel get their names the same way; each number makes a separate type and
  // so needs its own line.
  eng::Register<Level7Spawner>();
  eng::Register<Level8Spawner>();
  eng::Register<Level9Spawner>();
  eng::Register<Level10Spawner>();
  eng::Register<Level11Spawner>();
  eng::Register<Level12Spawner>();
  eng::Register<Level13Spawner>();
  eng::Register<Level14Spawner>();
  eng::Register<GearBombTime>();
  eng::Register<Level15Spawner>();
  eng::Register<Level16Spawner>();
  eng::Register<GearLimitTime>();
  eng::Register<Level17Spawner>();
  eng::Register<Level19Spawner>();
  eng::Register<Level20Spawner>();
  eng::Register<Level21Spawner>();
  eng::Register<Level22Spawner>();
  eng::Register<Level23Spawner>();
  eng::Register<Level24Spawner>();
  eng::Register<Level25Spawner>();
  eng::Register<Level26Spawner>();
  eng::Register<Level27Spawner>();
  eng::Register<Level28Spawner>();
  eng::Register<Level40Spawner>();
  // The dog flag is part of this type but not of its name, which is still "Level34Spawner".
  eng::Register<Level34Spawner>();
  eng::Register<Level35Spawner>();
  eng::Register<Level36Spawner>();
  eng::Register<Level41Spawner>();
  // Not a level script but a component that stands beside one and counts its time.
  eng::Register<LevelCountdown>();
}
}  // namespace game
