// The steady turn and the turn towards angles.
#include "services/rotate_over_time.h"

#include "engine/core/world.h"

#include <cmath>

namespace game {
namespace {
// Turns an object at a constant speed that OnStart works out once from Degrees and Seconds, and
// each unpaused physics step adds to the running total. TransformExtensions sets such turns up,
// replacing older ones so that two never drive one object.
constexpr float kNearZero = 90, kNearFull = 270, kFull = 360;  ///< Degrees.

bool AnyNan(eng::Vec3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
}  // namespace

void RotateOverTime::Describe(eng::Type<RotateOverTime>& type) {
  type.Base<GamePause>().Field("Degrees", &RotateOverTime::Degrees).Field("Seconds", &RotateOverTime::Seconds);
}

bool RotateOverTime::IsRotationComplete() const {
  for (int i = 0; i < 3; ++i)
    if (std::abs(rotationCompleted[i]) < std::abs(Degrees[i])) return false;
  return Seconds != 0;
}

void RotateOverTime::OnStart() {
  // Balanced speeds: the whole turn shared among the axes by their size (0/0 gives NaN).
  const float s = Seconds == 0 ? 1 : Seconds;
  // For Degrees (0, 0, -90) over 2 s, total is -45 and sum is 90, so z turns at -45 degrees per
  // second.
  const float total = (Degrees.x + Degrees.y + Degrees.z) / s;
  const float sum = std::abs(Degrees.x) + std::abs(Degrees.y) + std::abs(Degrees.z);
  for (int i = 0; i < 3; ++i) speed[i] = total * std::abs(Degrees[i]) / sum;
  startRotation = {0, 0, transform().localRotation()};
}

void RotateOverTime::OnPhysicsStep() {
  if (paused) return;
  // The total stays unwrapped, so IsRotationComplete can measure turns beyond 360 degrees.
  rotationCompleted += speed * static_cast<float>(world().time().deltaTime);
  const float z = eng::WrapDegrees(startRotation.z + rotationCompleted.z);
  // A turn of zero on all axes has NaN speed and ends here, before NaN reaches the transform.
  if (AnyNan(rotationCompleted) || AnyNan(startRotation) || std::isnan(z)) {
    world().Destroy(this);
    return;
  }
  transform().SetLocalRotation(z);
}

void TransformExtensions::RotateTowardsOverTime(eng::GameObject& object, eng::Vec3 target, float seconds) {
  const float currentZ = object.transform().localRotation();
  eng::Vec3 turn = target - eng::Vec3(0, 0, currentZ);
  // From 10 to 350 this gives -20 instead of 340.
  if (target.z > kNearFull && currentZ < kNearZero) turn.z = -(kFull - target.z + currentZ);
  // From 350 to 10 this gives 20 instead of -340.
  if (target.z < kNearZero && currentZ > kNearFull) turn.z = target.z + (kFull - currentZ);
  RotateOverTimes(object, turn, seconds);
}

RotateOverTime* TransformExtensions::RotateOverTimes(eng::GameObject& object, eng::Vec3 degrees, float seconds) {
  for (RotateOverTime* old : object.GetComponents<RotateOverTime>()) {
    old->SetEnabled(false);  // Stops now; it goes at the frame's end.
    object.world().Destroy(old);
  }
  auto* r = object.AddComponent<RotateOverTime>();
  r->Seconds = seconds;
  r->Degrees = degrees;
  return r;
}

}  // namespace game
