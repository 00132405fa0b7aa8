// Lights of the light map: a global light (sun, ambient) fills the whole view; point lamps and
// spots add a disc or a cone that fades to nothing at `radius`. Lit sprites are multiplied by it.
#pragma once

#include "engine/core/component.h"

namespace eng {

class Light final : public Component {
 public:
  enum class Kind { Global, Point, Spot };
  static void Describe(Type<Light>& type);

  Kind kind = Kind::Point;
  Color color = Color::White();
  float intensity = 1;
  float radius = 40;        ///< World units at which a lamp or spot has faded out.
  float innerRadius = 0;    ///< World units of full brightness around the centre.
  float spotAngle = 60;     ///< Degrees, the whole cone, centred on the object's up vector.

 protected:
  void OnEnable() override;
};

}  // namespace eng
