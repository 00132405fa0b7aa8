// The transfer lift: it rides down only, to a point above its lower stop, where the screen is
// covered, the cabin jumps to the stop and the screen opens again.
#pragma once

#include "mechanisms/lifts/player_lift.h"

namespace game {

class GearLiftIn final : public TwoStopLift {
 public:
  static constexpr double kCoveredSeconds = 1.4999;  ///< Cover to jump, just short of its 1.5 s.
  static constexpr double kSmoothAfterSeconds = 0.1;  ///< Uncover to the smoothing of play.
  static void Describe(eng::Type<GearLiftIn>& type);

  void PcCheck() override;
  void MovingOver() override;
  void MoveDown() override;
  void ChangePos();
  void ShowSceneOut1();
  void ShowSceneIn1();
  void ResumeCameSmooth();

  eng::Vec3 changePos{};

 protected:
  void OnStart() override;
};

}  // namespace game
