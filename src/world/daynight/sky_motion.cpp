// Star blinks, cloud drift and the endless parallax background.
#include "world/daynight/sky_motion.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "world/daynight/sky_tweens.h"

namespace game {

// Moves the sky by three components that share no state. A star sleeps in a coroutine between
// blinks and leaves the fading to tweens; the clouds take one step per physics step and wrap
// between two marks; the background follows the camera each frame and treats its pieces as a ring,
// with two indices for the outermost ones. The background's start has to run before its updates,
// as it fills the ring and notes the camera's position.
void Star::Describe(eng::Type<Star>& type) {
  type.Field("outAlpha", &Star::outAlpha).Action("StartStarAnim", &Star::StartStarAnim);
}

void Star::StartStarAnim() {
  // A dark star is left untouched, so outAlpha must be set before this call.
  if (outAlpha == 0) return;
  gameObject().SetActive(true);
  // One blink chain per star, however often the lighting asks.
  cououtine.Stop();
  cououtine = StartRoutine(ShowAndHide());
}

eng::Routine Star::ShowAndHide() {
  eng::Random& random = world().random();
  // The completion below can run after the star has gone, so it holds a handle and tests it.
  eng::Ref<Star> self(this);
  for (;;) {
    const double out = random.Range(kFadeMin, kFadeMax);
    const double back = random.Range(kFadeMin, kFadeMax);
    // Back to the brightness of the moment the fade out ends.
    for (eng::Tween& fade : FadeObject(gameObject(), 0, out))
      fade.OnComplete([self, back] {
        if (self) FadeObject(self->gameObject(), self->outAlpha, back);
      });
    // Counted from the start of the fade out. Both halves take at most 2 + 2 = 4 s and the rest at
    // least 5, so one blink is over before the next begins.
    co_await eng::Seconds(random.Range(kRestMin, kRestMax));
  }
}

void CameraCloud::Describe(eng::Type<CameraCloud>& type) {
  type.Field("moveSpeed", &CameraCloud::moveSpeed)
      .Field("leftCloud", &CameraCloud::leftCloud)
      .Field("rightCloud", &CameraCloud::rightCloud)
      .Field("startPosx", &CameraCloud::startPosx)
      .Field("endPosx", &CameraCloud::endPosx)
      .Action("Move", &CameraCloud::Move);
}

void CameraCloud::Move() {
  if (!startPosx || !endPosx) return;
  const float start = startPosx->transform().localPosition().x;
  const float end = endPosx->transform().localPosition().x;
  // For example, -15 units per second over a step of 0.02 s gives -0.3.
  const float step = moveSpeed * static_cast<float>(world().time().deltaTime);
  for (eng::GameObject* cloud : {leftCloud.get(), rightCloud.get()}) {
    if (!cloud) continue;
    eng::Vec3 p = cloud->transform().localPosition();
    // Only the low end is tested, so the wrap needs a negative moveSpeed and a start mark to the
    // right of the end mark.
    if (p.x < end) p.x = start;  // wraps first, then drifts on from the start
    p.x += step;
    cloud->transform().SetLocalPosition(p);
  }
}

void BackgroundManager::Describe(eng::Type<BackgroundManager>& type) {
  type.Field("backgroundSize", &BackgroundManager::backgroundSize)
      .Field("paralaxSpeed", &BackgroundManager::paralaxSpeed)
      .Action("ScrollLeft", &BackgroundManager::ScrollLeft)
      .Action("ScrollRight", &BackgroundManager::ScrollRight);
}

void BackgroundManager::OnStart() {
  if (eng::Camera* camera = eng::Camera::main()) cameraTransform = &camera->gameObject();
  // Without this the first frame would shift the background by the camera's whole x.
  if (cameraTransform) lastCameraX = cameraTransform->transform().position().x;
  layers.clear();
  // Children must stand in order from left to right: the first is taken as leftmost and the last
  // as rightmost, and no position is compared.
  for (const auto& child : gameObject().children()) layers.emplace_back(child.get());
  leftIndex = 0;
  // This is -1 without children; the empty tests elsewhere return before it is used as an index.
  rightIndex = static_cast<int>(layers.size()) - 1;
}

void BackgroundManager::OnUpdate() {
  if (!cameraTransform || layers.empty()) return;
  const float cameraX = cameraTransform->transform().position().x;
  // Done before the edge tests so that they see the shifted pieces. A camera move of 40 at 0.5
  // shifts them by 20.
  transform().Translate(eng::Vec3((cameraX - lastCameraX) * paralaxSpeed, 0, 0));
  lastCameraX = cameraX;
  if (layers[leftIndex] && cameraX < layers[leftIndex]->transform().position().x + viewZone) ScrollLeft();
  if (layers[rightIndex] && cameraX > layers[rightIndex]->transform().position().x - viewZone) ScrollRight();
}

void BackgroundManager::ScrollLeft() {
  if (layers.empty() || !layers[leftIndex] || !layers[rightIndex]) return;
  eng::Vec3 p = layers[rightIndex]->transform().position();
  // With the leftmost piece at 0 and a width of 480, the rightmost lands at -480.
  p.x = layers[leftIndex]->transform().position().x - backgroundSize;
  layers[rightIndex]->transform().SetPosition(p);
  leftIndex = rightIndex;
  // Steps back round the ring: of three pieces, left 0 and right 2 become left 2 and right 1.
  rightIndex = rightIndex - 1 < 0 ? static_cast<int>(layers.size()) - 1 : rightIndex - 1;
}

void BackgroundManager::ScrollRight() {
  if (layers.empty() || !layers[leftIndex] || !layers[rightIndex]) return;
  eng::Vec3 p = layers[leftIndex]->transform().position();
  p.x = layers[rightIndex]->transform().position().x + backgroundSize;
  layers[leftIndex]->transform().SetPosition(p);
  rightIndex = leftIndex;
  // The mirror step: left 0 and right 2 become right 0 and left 1.
  leftIndex = leftIndex + 1 == static_cast<int>(layers.size()) ? 0 : leftIndex + 1;
}

}  // namespace game
