// Registers the mechanisms for content.
#include "mechanisms/registrations.h"

#include "mechanisms/defences/arrow_tower.h"
#include "mechanisms/defences/sling.h"
#include "mechanisms/defences/zb_tower_bow.h"
#include "mechanisms/exits/arrival.h"
#include "mechanisms/exits/game_end_exits.h"
#include "mechanisms/exits/gear_door.h"
#include "mechanisms/exits/gear_lab_door.h"
#include "mechanisms/exits/go_door.h"
#include "mechanisms/exits/mission_door.h"
#include "mechanisms/exits/pass_recoder.h"
#include "mechanisms/hazards/blade_movers.h"
#include "mechanisms/hazards/blades.h"
#include "mechanisms/hazards/electric.h"
#include "mechanisms/hazards/fire.h"
#include "mechanisms/hazards/laser_group.h"
#include "mechanisms/hazards/laser_traps.h"
#include "mechanisms/hazards/lasers.h"
#include "mechanisms/hazards/plants.h"
#include "mechanisms/hazards/rebot_bass_laser_light.h"
#include "mechanisms/hazards/spikes.h"
#include "mechanisms/hazards/stones.h"
#include "mechanisms/guns/boss_gun.h"
#include "mechanisms/guns/gun_chase_bullets.h"
#include "mechanisms/guns/gun_chase_switches.h"
#include "mechanisms/hold/gear_open_bar.h"
#include "mechanisms/ladders/gear_ladder.h"
#include "mechanisms/lifts/breaking_floors.h"
#include "mechanisms/lifts/gear_electrical_lift.h"
#include "mechanisms/lifts/gear_elevator.h"
#include "mechanisms/lifts/gear_lift_exit.h"
#include "mechanisms/lifts/gear_lift_in.h"
#include "mechanisms/lifts/gear_trigger_lift.h"
#include "mechanisms/lifts/moving_floors.h"
#include "mechanisms/lifts/rock_lifts.h"
#include "mechanisms/petrol/gear_petrol.h"
#include "mechanisms/push/push_trigger.h"
#include "mechanisms/sand/gear_trap_sand.h"
#include "mechanisms/switches/cage_switch.h"
#include "mechanisms/switches/door_floor_switches.h"
#include "mechanisms/switches/gear_flame_on_off.h"
#include "mechanisms/switches/instant_switches.h"
#include "mechanisms/switches/gear_laser_door.h"
#include "mechanisms/switches/ladder_floor_water_switches.h"
#include "mechanisms/switches/ladder_on_off.h"
#include "mechanisms/switches/light_switches.h"
#include "mechanisms/switches/lift_switches.h"
#include "mechanisms/switches/plates.h"
#include "mechanisms/switches/shot_targets.h"
#include "mechanisms/switches/tree_road.h"
#include "mechanisms/switches/trigger_calls.h"
#include "mechanisms/water/gear_water_area.h"
#include "mechanisms/hazards/drop_bombs.h"
#include "mechanisms/hazards/fans.h"
#include "mechanisms/lifts/push_boxes.h"
#include "mechanisms/switches/fire_ladder.h"
#include "mechanisms/guns/gear_enemy_gun.h"
#include "mechanisms/guns/gear_gun.h"
#include "mechanisms/guns/gear_trigger_down.h"
#include "mechanisms/hazards/poison_ice.h"
#include "mechanisms/switches/fan_water_switches.h"

namespace game {

// Hands component types of this folder to eng::Register, one call per type, so the app can make
// them known in a single step before content loads. What content may set or call on a type comes
// from that type's own static Describe, as PushTrigger, GearTrapSand and GearCageOnOff show. A
// shared base such as PanSwitch is not listed, while the switches built on it are listed one by
// one. The function takes nothing, returns nothing and keeps no state of its own.
void RegisterMechanismsComponents() {
  eng::Register<GearLadder>();
  eng::Register<GearLadderUp>();
  eng::Register<GearLadderDown>();
  eng::Register<GearLadderMiddle>();
  eng::Register<GearLadderRandom>();
  eng::Register<GearWaterArea>();
  eng::Register<GearWaterBorder>();
  eng::Register<GearBoxInWater>();
  eng::Register<GearBadWater>();
  eng::Register<GlassWaterAnim>();
  eng::Register<Spine>();
  // Content gives it two marker objects and only their world y counts. Without upPos the hero's
  // own height stands in for the surface, so walking neither raises nor lowers him. Without diePos
  // he still sinks while standing, but the sand deals no damage.
  eng::Register<GearTrapSand>();
  // An object that can be pushed from both sides needs two of these, because isLeft fixes the one
  // direction an area accepts. With isLeft set, the hero must have curSpeed above 0, a positive x
  // velocity and a negative x scale, which means facing right; the other side wants the opposite
  // signs. An area with isEnable off writes false to inPushArea on each stay step.
  eng::Register<PushTrigger>();
  // Other switches hold one of these by reference. GearCageOnOff polls its WatchReach once the
  // puzzle is solved, and GearLaserOnOff clears its isOpened and shows its bar again when the
  // player gives the puzzle up, so a change to either member reaches both switches.
  eng::Register<GearOpenBar>();
  eng::Register<Arrival>();
  eng::Register<GoDoor>();
  eng::Register<ChooseDoor>();
  eng::Register<GearDoor>();
  eng::Register<MissionDoor>();
  eng::Register<TriggerOver>();
  eng::Register<DogOverVideo>();
  eng::Register<PassRecoder>();
  eng::Register<PassTip>();
  eng::Register<GearPetrol>();
  eng::Register<GearTnt>();
  // The rebuildable defences.
  eng::Register<BuildArrawTower>();
  eng::Register<ArrowTower>();
  eng::Register<BuildSling>();
  eng::Register<SlingStoneBullet>();
  // The defence blocks.
  eng::Register<zbBow>();
  eng::Register<zbSling>();
  eng::Register<zbArrow>();
  eng::Register<zbStone>();
  eng::Register<zbTowerBow>();
  eng::Register<zbRador>();
  eng::Register<zbBowFollow>();
  eng::Register<zbArrow_WithAngle>();
  // The power station's gun chase.
  eng::Register<GearBossLadder>();
  eng::Register<GearLaGan>();
  eng::Register<GearGunOff>();
  eng::Register<GearBossGun>();
  eng::Register<GearBossLaser>();
  eng::Register<StartGunAnim>();
  eng::Register<LaserBarrel>();
  eng::Register<BigGunBullet>();
  eng::Register<SmallGunBullet>();
  eng::Register<UselessBox>();
  eng::Register<UselessMoodBox>();
  // Hazards.
  eng::Register<GearSpike>();
  eng::Register<GearStick>();
  eng::Register<GearStickHead>();
  eng::Register<GearCut>();
  eng::Register<GearKnife>();
  eng::Register<GearCutMove>();
  eng::Register<GearCutUpDowm>();
  eng::Register<GearMoveCut>();
  eng::Register<FlashLightFire>();
  eng::Register<GearSpoutFire>();
  eng::Register<FlameEffect>();
  eng::Register<GearBurnCircle>();
  eng::Register<ElectircLine>();
  eng::Register<ElectricFloor>();
  eng::Register<ElectricAreaTigger>();
  eng::Register<ElectircEnemy>();
  eng::Register<ElectircFloor>();
  eng::Register<TrapElectircFoor>();
  eng::Register<GearLaser>();
  eng::Register<LaserTrigger>();
  eng::Register<GearMoveLaser>();
  eng::Register<TriggerDebug>();
  eng::Register<RebotBassLaserLight>();
  eng::Register<GearLaserGroup>();
  eng::Register<TrapLasers>();
  eng::Register<ChangeColorLaser>();
  eng::Register<GearPlantEnemy>();
  eng::Register<PlantBullet>();
  eng::Register<GearControlPlant>();
  eng::Register<GearPlantFlower>();
  eng::Register<GearPlantWall>();
  eng::Register<GearPlantTrigger>();
  // Switches.
  eng::Register<LadderOnOff>();
  eng::Register<GearFlameOnOff>();
  eng::Register<GearHitParent>();
  eng::Register<GravityObjParent>();
  eng::Register<GearHitObj>();
  eng::Register<GearHitOnOff>();
  eng::Register<RopeFire>();
  eng::Register<GearOpenLift>();
  eng::Register<GearLiftOnOff>();
  eng::Register<GearLiftPetrol>();
  eng::Register<GearSwitchLadder>();
  eng::Register<GearSwitchFloor>();
  eng::Register<GearWaterBar>();
  eng::Register<GearSpinLadderTigger>();
  // Content places the door through isUp and two local heights, and the starting height is applied
  // in OnStart. A door placed elsewhere in the scene therefore jumps to doorUpPosY or doorDownPosY
  // when play begins.
  eng::Register<AutoDoorOnOff>();
  // Works on a floor that it finds through GetComponent<AutoMoveGround>() on its target. A target
  // without that component only gets the camera visit and an error in the log.
  eng::Register<AutoMoveFloorOnOff>();
  // Needs both a target and an endPos from content. The target slides to the world position of
  // endPos, so endPos may sit anywhere in the hierarchy.
  eng::Register<GearDogYearOnOff>();
  // Depends on a panel template that carries an ILaserPuzzlePanel. That interface is not
  // registered here; the switch looks it up on the panel's objects after creating it. OpenPuzzle
  // and PuzzleGivenUp are also exposed as actions, so content can call them by those names.
  eng::Register<GearLaserOnOff>();
  // Its posA and posB are local positions, so a floor under a moving parent shuttles relative to
  // that parent. MoveToA and MoveToB are both actions, and either one starts the endless round
  // from its own end.
  eng::Register<AutoMoveGround>();
  // Listed beside its base because content may name either type. Its Describe only passes on the
  // base's description, so both take the same fields and actions.
  eng::Register<AutoMoveFLoor>();
  eng::Register<TriggerUpDownOnOff>();
  eng::Register<DoubleTriggerOnOff>();
  eng::Register<GearFeetTrigger>();
  eng::Register<GearLaserDoor>();
  // Lifts and moving floors.
  eng::Register<GearElectricalLift>();
  eng::Register<GearElevator>();
  eng::Register<GearTriggerLift>();
  eng::Register<GearLiftExit>();
  eng::Register<GearLiftExitStore>();
  eng::Register<GearLiftIn>();
  eng::Register<AutoTrigerFloor>();
  eng::Register<GearAliveStone>();
  eng::Register<GearAutoTriggerArea>();
  eng::Register<GearMoveFloor>();
  eng::Register<PlayerOnMoveFloor>();
  eng::Register<GearWallDown>();
  eng::Register<GearWaterStone>();
  eng::Register<GearTriggerUpDowStone>();
  eng::Register<GearLaGanStone>();
  eng::Register<AutoUpDownFloor>();
  eng::Register<GearNoLightDoor>();
  eng::Register<ChildFloorBroken>();
  eng::Register<DestroyFloor>();
  eng::Register<BigFloorBroken>();
  eng::Register<GearMapBrokenFloor>();
  eng::Register<TriggerBrokenStart>();
  eng::Register<GearStartBrokenArea>();
  // Switches that act at once.
  eng::Register<GearTimeOnOff>();
  eng::Register<GearO2Bottle>();
  eng::Register<GearTrapAnim>();
  eng::Register<GearObstacleOnOff>();
  eng::Register<GearTriggerDoor>();
  eng::Register<GearLabDoor>();
  eng::Register<GearLift>();
  eng::Register<GearDownLift>();
  eng::Register<GearLampOnOff>();
  eng::Register<GearCampFire>();
  // The cage switch expects this component on the object that the puzzle returns from
  // SurvivorCageObject, and opens the cage through its OpenCage with a callback for what follows.
  eng::Register<SurvivorCage>();
  // Its Describe declares a need for ICagePuzzle, an interface rather than a component in this
  // list. The implementation is found at run time on the object in gsc, so whatever implements the
  // puzzle has to sit on that object itself.
  eng::Register<GearCageOnOff>();
  eng::Register<GearTree>();
  eng::Register<GearDisAliveTree>();
  // Stones and crushers.
  eng::Register<GearDieTrap>();
  eng::Register<GearBallHit>();
  eng::Register<GearStone>();
  eng::Register<HitBroken>();
  eng::Register<GearStoneBrokenTrigger>();
  eng::Register<GearTrapStone>();
  eng::Register<GearTrapStoneGround>();
  eng::Register<GearContrHeadMove>();
  eng::Register<GearSpanwer>();
  eng::Register<GearMoveStone>();
  eng::Register<StoneTargeFlag>();
  // Wind and fans, and the switches that turn fans over and freeze a pool.
  eng::Register<AirFan>();
  eng::Register<GearInBlet>();
  eng::Register<Fanvane>();
  eng::Register<GearBossFan>();
  eng::Register<rotate>();
  eng::Register<GearHitFan>();
  eng::Register<GearFanOnOff>();
  eng::Register<GearPoisonFroenWater>();
  eng::Register<GearFroenWaterOnOff>();
  // Poison, ice, stomp smoke and dropped bombs.
  eng::Register<GearPoisonWater>();
  eng::Register<GearFroenFloor>();
  eng::Register<StampSmoke>();
  eng::Register<HitFloorWater>();
  eng::Register<Ground>();
  eng::Register<DropBombTrigger>();
  eng::Register<DropBomb>();
  eng::Register<GearBombTip>();
  // The turret, the fixed guns and the sinking platform.
  eng::Register<GearGun>();
  eng::Register<GearEnemyGun>();
  eng::Register<GearTriggerDown>();
  // The fire-rope ladder, the flame ball, the pushed boxes and the ball.
  eng::Register<GearFireLadder>();
  eng::Register<GearFlameBall>();
  eng::Register<MoveRebondBox>();
  eng::Register<GearMoveBox>();
  eng::Register<GearPushBall>();
  eng::Register<TriggerCalls>();
}

}  // namespace game
