/*
 * Makes the component types of the rooms known to the engine through one function, with one
 * eng::Register call for each type. It holds no state and hands nothing back.
 */
#include "rooms/registrations.h"

#include "engine/core/world.h"
#include "rooms/ally/gear_smisi.h"
#include "rooms/chase/runner.h"
#include "rooms/defence/guarded_object.h"
#include "rooms/defence/lab_defence_time.h"
#include "rooms/defence/lab_room_spawner.h"
#include "rooms/defence/trigger_story.h"
#include "rooms/hub/black_shop_room.h"
#include "rooms/hub/gear_dr_w.h"
#include "rooms/hub/gear_black_shop_door.h"
#include "rooms/hub/gear_shop_door.h"
#include "rooms/hub/lab_room.h"
#include "rooms/hub/shop_room.h"
#include "rooms/mend/shop_room_spawner.h"
#include "rooms/mend/shop_wall.h"
#include "rooms/spawner_randow_box.h"
#include "rooms/triggers/gear_tigger_mission.h"
#include "rooms/triggers/level2_tips.h"
#include "rooms/triggers/mission_triggers.h"
#include "rooms/triggers/tigger_boss_show.h"
#include "rooms/triggers/tigger_roy.h"
#include "rooms/triggers/trigger_fly_boss_start.h"
#include "rooms/triggers/trigger_machin_boss_start.h"
#include "rooms/triggers/trigger_run_go.h"
#include "rooms/triggers/trgger_start_boss.h"

namespace game {
void RegisterRoomsComponents() {
  // A new room component needs its header included above and a line of its own here. The list is
  // longer than the list of headers because some headers declare several components. The calls
  // take no arguments and pass nothing to one another.
  eng::Register<GearSmisi>();
  eng::Register<LabDefenceTime>();
  eng::Register<GuardedObject>();
  eng::Register<LabMachine>();
  eng::Register<LabLift>();
  eng::Register<LabRoomSpawner>();
  eng::Register<TriggerStory>();
  eng::Register<SpawnerRandowBox>();
  eng::Register<TiggerBossShow>();
  eng::Register<TriggerFlyBossStart>();
  eng::Register<TriggerRunGo>();
  eng::Register<TriggerMachinBossStart>();
  eng::Register<TiggerTip>();
  eng::Register<WallTip>();
  eng::Register<TrggerStartBoss>();
  eng::Register<ShopRoom>();
  eng::Register<GearShopDoor>();
  eng::Register<BlackShopRoom>();
  eng::Register<GearBlackShopDoor>();
  eng::Register<LabRoom>();
  eng::Register<GearDrW>();
  // The spawner and the wall belong together: ShopRoomSpawner holds typed references to two
  // ShopWall components and reads their isGood flags to decide the mission, so take neither line
  // out alone.
  eng::Register<ShopRoomSpawner>();
  eng::Register<ShopWall>();
  eng::Register<TiggerSysMission>();
  eng::Register<TiggerUpdatePlayerPos>();
  eng::Register<AlertSpanwer>();
  eng::Register<GearTiggerFactroy>();
  eng::Register<GearTiggerMission>();
  eng::Register<GearTiggerSandDoor>();
  eng::Register<GearTiggerSenLin>();
  eng::Register<GearTipColor>();
  eng::Register<GearTrapArea>();
  eng::Register<TiggerRoy>();
  eng::Register<Runner>();
  eng::Register<TriggerRain>();
}
}  // namespace game
