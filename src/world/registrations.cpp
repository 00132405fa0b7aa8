// Every component content may place from the world folder.
#include "world/registrations.h"

#include "engine/core/reflection.h"
#include "world/camera/camer_ctrol_move.h"
#include "world/camera/camera_aids.h"
#include "world/camera/camera_shake.h"
#include "world/camera/smooth_camera.h"
#include "world/camera/stop_camera.h"
#include "world/daynight/camera_light.h"
#include "world/daynight/clock_ctroller.h"
#include "world/daynight/day_time_manager.h"
#include "world/daynight/light_effects.h"
#include "world/daynight/sky_motion.h"
#include "world/daynight/sun_moon.h"
#include "world/daynight/weather_manager.h"

namespace game {

// Hands the camera and day-night component types to the engine one by one, each through its own
// instantiation of the Register template. Nothing is collected automatically: a new component
// needs its header included above and a line here before content can place it. What content may
// set on a type is declared by the type itself, as in WeatherManager's Describe, so a new field
// needs no change here.
void RegisterWorldComponents() {
  eng::Register<CamerCtrolMove>();
  eng::Register<CameraShake>();
  eng::Register<SmoothCamera>();
  eng::Register<StopCamera>();
  eng::Register<PPCamera>();
  eng::Register<CameraBase>();
  eng::Register<CameraMove>();
  eng::Register<GroundIgnorl>();
  eng::Register<DayTimeManager>();
  eng::Register<ClockCtroller>();
  eng::Register<CameraLight>();
  eng::Register<SunMoon>();
  eng::Register<Star>();
  eng::Register<CameraCloud>();
  eng::Register<BackgroundManager>();
  eng::Register<WeatherManager>();
  eng::Register<GlowEffect>();
  eng::Register<LibLightEffect>();
  eng::Register<LightAnimEffect>();
  eng::Register<LightEffect>();
  eng::Register<GearNoLightRoom>();
}

}  // namespace game
