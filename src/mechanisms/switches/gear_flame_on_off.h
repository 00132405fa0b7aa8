// The flame switch: held, it lights three lamps one after another, the screen covering and
// uncovering between them, then lights the whole place, puts out the hero's lamp and gives the
// tiles their unlit look. It works once per scene load.
#pragma once

#include "engine/core/resources.h"
#include "engine/render/sorting.h"
#include "mechanisms/switches/switch_sequence.h"

namespace eng {
class Light;
}  // namespace eng

namespace game {

class GearFlameOnOff final : public SwitchSequence {
 public:
  static constexpr double kLampSeconds = 2;        ///< A lit lamp stays in view.
  static constexpr float kLitSunIntensity = 0.8f;  ///< The main light once the place is lit.
  static constexpr const char* kTileTag = "tilemap";

  static void Describe(eng::Type<GearFlameOnOff>& type);

  /// Covers, and uncovers at lamp 2 (its ShowSceneIn1) 1.4999 s later.
  void ShowSceneOut1();
  void ShowLight2();
  void ShowSceneOut2();
  void ShowLight3();
  void ShowOver();
  void OpenOver();
  void ResumeCameSmooth();

  eng::PicturePath onSp, offSp;  ///< The switch's look, on and off.
  eng::Ref<eng::GameObject> light1, light2, light3;  ///< Lamps, each with a FlameEffect.
  eng::Ref<eng::GameObject> otherLights;  ///< Shown at the end.
  eng::Ref<eng::Light> sunLight;          ///< The scene's main light.
  eng::Material noLight = eng::Material::Unlit;  ///< Given to the tiles at the end.
  // Not read.
  eng::Ref<eng::GameObject> tipUi, camerTarget, flameBall;
  int lightIndex = 0;

 protected:
  void OnStart() override;
  void OpenGear() override;

 private:
  /// Lights a lamp's flame and shows it.
  static void LightLamp(eng::GameObject* lamp);
};

}  // namespace game
