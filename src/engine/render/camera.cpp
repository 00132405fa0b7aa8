// The camera component and its view.
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"

namespace eng {

// Builds the camera's view from its object's position, the shake offset and the display's size,
// asking the world's Renderer on each call, so a resized window needs no update here.
void Camera::Describe(Type<Camera>& type) {
  type.Field("orthographicSize", &Camera::orthographicSize).Field("background", &Camera::background);
}

Camera* Camera::main() {
  World* w = World::Current();
  return w ? w->Service<Renderer>().mainCamera() : nullptr;
}

View Camera::view() const {
  const Renderer& r = world().Service<Renderer>();
  // Supplies the window size alone; centre and height are the camera's own.
  const View base = r.view();  // for the display's size
  const Vec3 p = transform().position();
  return View::Make(Vec2(p.x, p.y) + shakeOffset, orthographicSize, base.windowWidth, base.windowHeight);
}

void Camera::OnEnable() { world().Service<Renderer>(); }

}  // namespace eng
