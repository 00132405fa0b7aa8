// The electric lift: three stops stacked in a shaft (layout 1), or four stops joined in a loop
// that also runs sideways (layout 2); its lowest section opens when a switch or the shaft's drum
// says so.
#pragma once

#include "mechanisms/lifts/player_lift.h"

namespace game {

class GearElectricalLift final : public SideButtonLift {
 public:
  enum class Floor { Up = 1, Middle = 2, Down = 3, Left = 4, Right = 5 };

  static void Describe(eng::Type<GearElectricalLift>& type);

  void PcCheck() override;
  void MovingOver() override;
  void MoveUp();
  void MoveDown();
  void MoveLeft();
  void MoveRight();
  /// MoveUp without the reach, state or floor rules (the shaft's drum).
  void CallMoveUp() { MoveUp(); }
  void BtnClickUp();
  void BtnClickDown();
  void BtnClickLeft();
  void BtnClickRight();

  int liftId = 1;  ///< 1: three stops stacked; 2: the loop.
  Floor floor = Floor::Down;
  bool isOpenDown = false;  ///< The lowest section may be used.
  eng::Vec3 upPos, middlePos, downPos, leftPos, rightPos;

 protected:
  void OnStart() override;

 private:
  bool Loop() const { return liftId != 1; }
  // The floor rules of the keys and buttons.
  void OrderUp();
  void OrderDown();
  void OrderLeft();
  void OrderRight();
  void MoveSideways(bool right);
  void ArriveLoop();
};

}  // namespace game
