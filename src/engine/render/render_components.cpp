// Registration of the drawing components.
#include "engine/render/render_components.h"

#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/rain.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"

namespace eng {

// Announces the picture kind, then the component types one by one; it creates no objects and draws
// nothing itself, since Renderer looks up cameras, lights, particles, trails and rain in its World
// each frame.
void RegisterRenderComponents() {
  Pictures::RegisterKind();
  Register<Camera>();
  Register<CameraFollow>();
  Register<SpriteRenderer>();
  Register<Light>();
  Register<ParticleSystem>();
  Register<TrailRenderer>();
  Register<Rain>();
}

}  // namespace eng
