// The flicker routine.
#include "player/player_lighit.h"

#include "engine/core/game_object.h"
#include "engine/render/light.h"

namespace game {

void PlayerLighit::Describe(eng::Type<PlayerLighit>& type) {
  type.Field("light", &PlayerLighit::light).Field("lightPic", &PlayerLighit::lightPic);
}

void PlayerLighit::OnStart() {
  if (!light) light = gameObject().GetComponent<eng::Light>();
  if (!light) return;
  lightIntensity = light->intensity;
  changelightEffect = StartRoutine(ChangeLight());
}

eng::Routine PlayerLighit::ChangeLight() {
  // One routine that looks again every step, rather than a new routine each time.
  while (light) {
    light->intensity = light->intensity == lightIntensity ? light->intensity + kFlicker : lightIntensity - kFlicker;
    co_await eng::Seconds(kStepSeconds);
  }
}

}  // namespace game
