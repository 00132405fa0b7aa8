// A spent shell thrown from the gun: it spins off at a random angle and goes back to the pool.
#pragma once

#include "engine/core/component.h"

namespace game {

class BulletDrop final : public eng::Component {
 public:
  static void Describe(eng::Type<BulletDrop>& type);

  static constexpr const char* kShellSound = "DanKeDiao";
  static constexpr int kLowestTurn = -180, kHighestTurn = -1;  ///< Whole degrees.

  /// The shell sound; the shooter calls it after placing the shell.
  void Reset();
  void Recyle();

  float liveTime = 1;            ///< Seconds before it returns to the pool.
  eng::Vec2 force{-40, 60};      ///< Velocity when spawned, units per second.

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  double startTime = 0;
};

}  // namespace game
