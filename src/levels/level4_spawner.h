// The old church (Level4Spawner). Dark, with the hero's lamp on, except when the hero comes back
// to the save before the queen's arena: then the church is lit (the camera's "Directional light"
// up, the "tilemap" tiles unlit) and the lamp is off. The queen's blood, once its pop-up closes,
// makes Level_1 the continue point; the hero stays in the church.
#pragma once

#include "engine/core/math.h"
#include "engine/render/sorting.h"
#include "levels/level_script.h"

namespace game {

class Level4Spawner final : public LevelScript {
 public:
  static constexpr const char* kScene = "Level_4";
  static constexpr eng::Vec2 kLitAt{171, -348};  ///< The arena's continue point: the church lit.
  static constexpr float kLitIntensity = 0.8f;
  static constexpr const char* kLightName = "Directional light";
  static constexpr const char* kTileTag = "tilemap";
  static constexpr int kBloodFound = 21, kNextSide = 22;
  static constexpr const char* kContinueScene = "Level_1";
  static constexpr const char* kContinueArrival = "churchSave";

  static void Describe(eng::Type<Level4Spawner>& type);

  eng::Material noLight = eng::Material::Unlit;  ///< Given to the tiles of the lit church.

  /// The blood's save, in story mode only: side mission 21 done and 22 given (both quietly, the
  /// blood has shown its tips), the church passed, Level_1's marker the continue point, stored.
  void SaveStoryMission();
  /// Whether the hero came back to the lit church: `at` is the arena's continue point.
  static bool IsLitArrival(eng::Vec3 at) { return at.x == kLitAt.x && at.y == kLitAt.y; }

 protected:
  LevelStyle Style() const override { return {kScene, "JiaoTang_Bg", LevelForm::Indoor}; }
  void OnStart() override;

 private:
  void LightChurch(eng::Vec3 at);
};

}  // namespace game
