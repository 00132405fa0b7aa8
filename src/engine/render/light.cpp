// Lights of the light map.
#include "engine/render/light.h"

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace eng {

// Registers a light's fields by name, with its kind as a named choice, and makes sure a renderer
// exists once a light is enabled.
void Light::Describe(Type<Light>& type) {
  type.Enum("kind", &Light::kind, {{"Global", Kind::Global}, {"Point", Kind::Point}, {"Spot", Kind::Spot}})
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("radius", &Light::radius)
      .Field("innerRadius", &Light::innerRadius)
      .Field("spotAngle", &Light::spotAngle);
}

// Called for its effect alone; the returned service is not kept.
void Light::OnEnable() { world().Service<Renderer>(); }

}  // namespace eng
