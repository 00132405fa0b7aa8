// Every component content may place from the bosses folder.
#include "bosses/registrations.h"

#include "bosses/base_boss.h"
#include "bosses/boss_fingh_record.h"
#include "bosses/boss_hp_bar.h"
#include "bosses/bug/boss_hive.h"
#include "bosses/bug/bug_boss.h"
#include "bosses/bug/bug_boss_cut.h"
#include "bosses/bug/destory_on_ground.h"
#include "bosses/bug/earn_small_bug.h"
#include "bosses/bug/throw_anim_controller.h"
#include "bosses/fight_result.h"
#include "bosses/fly/fly_boss.h"
#include "bosses/fly/fly_boss_hole.h"
#include "bosses/lab/lab_door_calls.h"
#include "bosses/lab/machine_continer.h"
#include "bosses/lab/missiile_boss.h"
#include "bosses/lab/rebot_bombs.h"
#include "bosses/lab/rebot_boss.h"
#include "bosses/lab/rebot_boss_enemy.h"
#include "bosses/wall/final_boss.h"
#include "bosses/final/gear_attacks.h"
#include "bosses/final/plant_glass.h"
#include "bosses/final/sa_dan_boss.h"
#include "bosses/final/train_boss.h"
#include "bosses/giant/hurge_boss_enemy.h"
#include "bosses/snakes/base_snake.h"
#include "bosses/snakes/snake_attacks.h"
#include "bosses/snakes/snake_boss_continer.h"
#include "engine/core/reflection.h"

namespace game {

// Hands the component types of the bosses to the engine's reflection, one call for each type.
// Including a header above registers nothing by itself, so a new component needs both its include
// and a line here. The calls run straight through with no condition, and a type is named by its
// class, which may differ from the name of its header.
void RegisterBossesComponents() {
  eng::Register<BossHpBar>();
  eng::Register<BossFinghtRecord>();
  eng::Register<FightResult>();
  eng::Register<ThrowAnimController>();
  eng::Register<EarnSmallBug>();
  eng::Register<DestoryOnGround>();
  eng::Register<BugBoss>();
  eng::Register<BugBossCut>();
  eng::Register<BossHive>();
  eng::Register<GrowUpBoss>();
  eng::Register<FlyBoss>();
  eng::Register<FlyBossHole>();
  eng::Register<FinalBoss>();
  eng::Register<MachineContiner>();
  eng::Register<MissleAnim>();
  eng::Register<MissleOutAnim>();
  eng::Register<MissiileBoss>();
  eng::Register<missileEnemy>();
  // One header brings three components here: the robot, its heads and its laser guns. They are
  // registered separately because heads and guns are components in their own right, linked to the
  // robot's objects through references.
  eng::Register<RebotBossContiner>();
  eng::Register<RebotBossHole>();
  eng::Register<RebotBossLaser>();
  eng::Register<RebotBomb>();
  eng::Register<RebotBlueBomb>();
  // The minion's Describe builds on GroundEnemy, which has no line in this list.
  eng::Register<RebotBossEnemy>();
  eng::Register<LabDoorCalls>();
  eng::Register<TrainBoss>();
  eng::Register<TrainBossBullet>();
  eng::Register<SaDanBoss>();
  eng::Register<ColorFloor>();
  eng::Register<ChangeColorAnim>();
  eng::Register<PressContainer>();
  eng::Register<GearBall>();
  eng::Register<ControlContainer>();
  eng::Register<GearControl>();
  eng::Register<ControlBombAnim>();
  eng::Register<PlantGlass>();
  // SnakeBody is described in the same source as BaseSnake. BaseSnake has no line here, though it
  // has a Describe too.
  eng::Register<SnakeBody>();
  eng::Register<FireSnakeEnemy>();
  eng::Register<IceSnakeEnemy>();
  eng::Register<SummonSnakeEnemy>();
  eng::Register<BurnBallBullet>();
  eng::Register<IceBallBullet>();
  eng::Register<SummonSnakeFloor>();
  eng::Register<SnakeBossContiner>();
  eng::Register<HurgeBossEnemy>();
  eng::Register<HurgStone>();
}

}  // namespace game
