// Every component content may place from the world folder.
#include "world/registrations.h"

#include "engine/core/reflection.h"
#include "world/camera/camer_ctrol_move.h"
#include "world/camera/camera_shake.h"
#include "world/daynight/clock_ctroller.h"
#include "world/daynight/day_time_manager.h"

namespace game {

void RegisterWorldComponents() {
  eng::Register<CamerCtrolMove>();
  eng::Register<CameraShake>();
  eng::Register<DayTimeManager>();
  eng::Register<ClockCtroller>();
}

}  // namespace game
