// Registers the mechanisms for content.
#include "mechanisms/registrations.h"

#include "mechanisms/ladders/gear_ladder.h"
#include "mechanisms/push/push_trigger.h"
#include "mechanisms/sand/gear_trap_sand.h"
#include "mechanisms/water/gear_water_area.h"

namespace game {

void RegisterMechanismsComponents() {
  eng::Register<GearLadder>();
  eng::Register<GearLadderUp>();
  eng::Register<GearLadderDown>();
  eng::Register<GearLadderMiddle>();
  eng::Register<GearLadderRandom>();
  eng::Register<GearWaterArea>();
  eng::Register<GearWaterBorder>();
  eng::Register<GearTrapSand>();
  eng::Register<PushTrigger>();
}

}  // namespace game
