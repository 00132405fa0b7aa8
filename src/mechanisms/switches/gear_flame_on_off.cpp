// The flame switch's sequence.
#include "mechanisms/switches/gear_flame_on_off.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera_follow.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "mechanisms/hazards/fire.h"
#include "player/player_controller.h"

#include <utility>

namespace game {

// Plays the flame switch's show as a chain of named steps, each starting the next by a timer or by
// the end of a cover or uncover. Lamp 1 is lit in view; lamps 2 and 3 are each lit after a covered
// change of camera target. ShowOver covers the screen once more, OpenOver changes the scene's
// lighting behind it, and ResumeCameSmooth tidies up after the view is back home. Because the
// steps call one another, starting at a later one plays the rest of the chain from there.
void GearFlameOnOff::Describe(eng::Type<GearFlameOnOff>& type) {
  using eng::Material;
  type.Base<SwitchSequence>()
      .Field("onSp", &GearFlameOnOff::onSp)
      .Field("offSp", &GearFlameOnOff::offSp)
      .Field("light1", &GearFlameOnOff::light1)
      .Field("light2", &GearFlameOnOff::light2)
      .Field("light3", &GearFlameOnOff::light3)
      .Field("otherLights", &GearFlameOnOff::otherLights)
      .Field("sunLight", &GearFlameOnOff::sunLight)
      .Enum("noLight", &GearFlameOnOff::noLight, HOUNDFALL_MATERIAL_NAMES)
      .Field("tipUi", &GearFlameOnOff::tipUi)
      .Field("camerTarget", &GearFlameOnOff::camerTarget)
      .Field("flameBall", &GearFlameOnOff::flameBall)
      .Field("lightIndex", &GearFlameOnOff::lightIndex)
      .Action("ShowSceneOut1", &GearFlameOnOff::ShowSceneOut1)
      .Action("ShowLight2", &GearFlameOnOff::ShowLight2)
      .Action("ShowSceneOut2", &GearFlameOnOff::ShowSceneOut2)
      .Action("ShowLight3", &GearFlameOnOff::ShowLight3)
      .Action("ShowOver", &GearFlameOnOff::ShowOver)
      .Action("OpenOver", &GearFlameOnOff::OpenOver)
      .Action("ResumeCameSmooth", &GearFlameOnOff::ResumeCameSmooth);
}

void GearFlameOnOff::OnStart() {
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) {
    const eng::PicturePath& look = isOpened ? onSp : offSp;
    if (!look.empty()) sprite->picture = look;
  }
}

void GearFlameOnOff::LightLamp(eng::GameObject* lamp) {
  // A lamp that is not set is passed over here, and the callers start their timers regardless, so
  // the chain goes on.
  if (!lamp) return;
  if (auto* flame = lamp->GetComponent<FlameEffect>()) flame->Show();
  lamp->SetActive(true);
}

void GearFlameOnOff::OpenGear() {
  HideHud();
  LightLamp(light1.get());  // the camera stays where it is for the first lamp
  After(kLampSeconds, [this] { ShowSceneOut1(); });
}

// Lamps 2 and 3 the same way: covered, the camera handed to the lamp while nothing shows, then
// uncovered there and, 1.5 s later, the lamp's own step.
void GearFlameOnOff::ShowSceneOut1() { CoverAndLook(light2.get(), [this] { ShowLight2(); }); }

void GearFlameOnOff::ShowLight2() {
  LightLamp(light2.get());
  After(kLampSeconds, [this] { ShowSceneOut2(); });
}

void GearFlameOnOff::ShowSceneOut2() { CoverAndLook(light3.get(), [this] { ShowLight3(); }); }

void GearFlameOnOff::ShowLight3() {
  LightLamp(light3.get());
  After(kLampSeconds, [this] { ShowOver(); });
}

// The lighting changes at one stroke, so it waits for the cover to be complete; OpenOver then also
// does the uncovering, without which the screen would stay covered.
void GearFlameOnOff::ShowOver() { Cover([this] { OpenOver(); }); }

void GearFlameOnOff::OpenOver() {
  if (sunLight) sunLight->intensity = kLitSunIntensity;
  if (otherLights) otherLights->SetActive(true);
  // The hero's own lamp is optional: with no PlayerController in the world, or none with a
  // playerLight, the rest of the change still happens.
  if (auto* hero = world().FindObjectOfType<PlayerController>())
    if (hero->playerLight) hero->playerLight->gameObject().SetActive(false);
  UncoverHome([this] { ResumeCameSmooth(); });
}

// Runs once the view is home. The lamps stay active as objects, but their flame effects are
// disabled and their lights destroyed, so a lamp cannot simply be lit again afterwards. Each
// effect is disabled before the light it refers to goes.
void GearFlameOnOff::ResumeCameSmooth() {
  for (eng::GameObject* lamp : {light1.get(), light2.get(), light3.get()}) {
    if (!lamp) continue;
    if (auto* flame = lamp->GetComponent<FlameEffect>()) {
      flame->SetEnabled(false);
      if (flame->light) world().Destroy(flame->light.get());
    }
  }
  if (eng::CameraFollow* follow = Follow()) RestoreSmoothing(*follow);
  // Goes by tag over the whole world, not by a list on the switch: a tile object needs both the
  // tag and a sprite renderer to get the material.
  for (eng::GameObject* tile : world().FindAllWithTag(kTileTag))
    if (auto* sprite = tile->GetComponent<eng::SpriteRenderer>()) sprite->material = noLight;
}

}  // namespace game
