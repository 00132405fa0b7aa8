// The flicker of a lamp the hero carries: it rises 0.1 above its base for a moment each time
// something sets it back to the base, and rests 0.1 below otherwise.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace eng {
class Light;
}

namespace game {

class PlayerLighit final : public eng::Component {
 public:
  static constexpr float kFlicker = 0.1f;       ///< Intensity above and below the base.
  static constexpr double kStepSeconds = 0.01;  ///< Game seconds between looks.

  static void Describe(eng::Type<PlayerLighit>& type);

  float baseIntensity() const { return lightIntensity; }

 protected:
  void OnStart() override;

 private:
  eng::Routine ChangeLight();

  eng::Ref<eng::Light> light;
  eng::Ref<eng::GameObject> lightPic;  ///< Kept for the template; unused.
  float lightIntensity = 0;  ///< The base intensity, read at the start.
  eng::RoutineHandle changelightEffect;
};

}  // namespace game
