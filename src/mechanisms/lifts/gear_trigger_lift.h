// The five-floor lift: it climbs freely, and leaves a floor downwards only once that floor's gate
// has been opened by a floor switch or a puzzle.
#pragma once

#include "mechanisms/lifts/player_lift.h"

namespace game {

class GearTriggerLift final : public SideButtonLift {
 public:
  enum class Floor { One = 1, Two = 2, Three = 3, Four = 4, Five = 5 };

  static void Describe(eng::Type<GearTriggerLift>& type);

  void PcCheck() override;
  void MovingOver() override;
  void MoveUp();
  void MoveDown();
  void CallMoveUp() { MoveUp(); }
  void BtnClickUp();
  void BtnClickDown();
  /// The gate of floor `n` (1 to 5); null for any other number.
  bool* Gate(int n);

  Floor floor = Floor::One;
  Floor maxFloor = Floor::Five;  ///< The lowest floor served.
  eng::Vec3 onePos, twoPos, threePos, fourPos, fivePos;
  bool isOpenOne = false, isOpenTwo = false, isOpenThree = false, isOpenFour = false, isOpenFive = false;

 protected:
  void OnStart() override;

 private:
  const eng::Vec3& Stop(Floor f) const;
};

}  // namespace game
