// Registers every kind of the roster beside the walkers.
#include "enemies/shared/roster.h"

#include "enemies/bugs/bug_hive_enemy.h"
#include "enemies/bugs/small_bug.h"
#include "enemies/bullets/gear_enemy_bullet.h"
#include "enemies/bullets/god_enemy_bullet.h"
#include "enemies/critters/bat_enemy.h"
#include "enemies/critters/cacti_enemy.h"
#include "enemies/critters/explode_enemy.h"
#include "enemies/critters/snake_bullet.h"
#include "enemies/critters/snake_enemy.h"
#include "enemies/flyers/fly_enemy.h"
#include "enemies/frogs/frog_enemy.h"
#include "enemies/frogs/frog_enemy_anim.h"
#include "enemies/frogs/small_forg_enemy.h"
#include "enemies/gunners/gunner_enemy.h"
#include "enemies/shared/muzzle_flash.h"
#include "enemies/soldiers/god_enemy.h"
#include "enemies/soldiers/soldier_enemy.h"
#include "enemies/turret/machine_gun.h"

namespace game {

// Gives the engine's type registry the enemies and projectiles that content may name. Most types
// are registered one by one here, while the gunner, flyer and turret families go through their own
// functions. ShooterEnemy and FlagShooter are left out because they serve as bases, which
// SoldierEnemy and GodEnemy bring in through their Describe.
void RegisterEnemyRoster() {
  // This type and CastBullet have no include of their own above; they arrive through the other
  // headers.
  eng::Register<GroundEnemy>();
  eng::Register<MuzzleFlash>();
  eng::Register<CastBullet>();
  eng::Register<GodEnemyBullet>();
  eng::Register<GearEnemyBullet>();
  eng::Register<SoldierEnemy>();
  eng::Register<GodEnemy>();
  RegisterGunners();
  eng::Register<CactiEnemy>();
  eng::Register<BatEnemy>();
  eng::Register<SnakeEnemy>();
  eng::Register<SnakeBullet>();
  eng::Register<ExplodeEnemy>();
  eng::Register<SmallBug>();
  eng::Register<BugHiveEnemy>();
  eng::Register<SmallForgEnemy>();
  eng::Register<FrogEnemy>();
  eng::Register<FrogEnemyAnim>();
  RegisterFlyers();
  RegisterTurret();
}

}  // namespace game
