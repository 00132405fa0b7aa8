// Turns an object steadily by requested angles over a time, and keeps turning at that speed
// until replaced (the day clock's hand turns once a game day, day after day). Freezes during a
// game pause. Our objects turn about z only; x and y turns are counted but not shown.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "services/game_pause.h"

namespace game {

class RotateOverTime final : public GamePause {
 public:
  static void Describe(eng::Type<RotateOverTime>& type);

  eng::Vec3 Degrees{0, 0, 0};  ///< Requested turn, degrees per axis.
  float Seconds = 0;           ///< Time the requested turn should take, s.

  bool IsRotationComplete() const;

  eng::Vec3 rotationCompleted{0, 0, 0};  ///< Degrees turned so far.
  eng::Vec3 speed{0, 0, 0};              ///< Degrees per second.
  eng::Vec3 startRotation{0, 0, 0};

 protected:
  void OnStart() override;
  void OnPhysicsStep() override;
};

class TransformExtensions {
 public:
  /// Turns to `target` angles over `seconds`, crossing 0 on z where that is shorter.
  static void RotateTowardsOverTime(eng::GameObject& object, eng::Vec3 target, float seconds);
  /// Replaces any turn of the object by a turn of `degrees` over `seconds`.
  static RotateOverTime* RotateOverTimes(eng::GameObject& object, eng::Vec3 degrees, float seconds);
};

}  // namespace game
