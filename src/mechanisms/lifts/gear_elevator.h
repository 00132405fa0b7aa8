// The three-floor elevator with its turning pulley wheel and the guide arrow of one story
// mission; it goes down when S is let go, and the level script places it.
#pragma once

#include "mechanisms/lifts/player_lift.h"

namespace game {

class GearElevator final : public PlayerLift {
 public:
  enum class Floor { Up = 1, Middle = 2, Down = 3 };
  static constexpr float kWheelTorque = 2;     ///< Impulse torque on the wheel per move.
  static constexpr double kGuideSeconds = 0.2;  ///< One way of the guide's blink.
  static constexpr int kGuideMission = 7;       ///< The mission whose ride up the arrow shows.

  static void Describe(eng::Type<GearElevator>& type);

  void PcCheck() override;
  void MovingOver() override;
  void MoveUp();
  void MoveDown();
  void ClickBtnUp();
  void ClickBtnDown();
  /// Placed at `at` with its walls and barriers; the level script calls it.
  void InitePos(Floor at);
  void ShowDownGuide();
  void GuideAnim();

  Floor floor = Floor::Down;
  eng::Vec3 upPos, middlePos, downPos;
  eng::Ref<eng::GameObject> upWall, middleWall;  ///< Floor barriers at the upper and middle landings.
  eng::Ref<eng::GameObject> wheel;               ///< The pulley wheel, with a rigid body.
  eng::Ref<eng::GameObject> guideArraw;          ///< The guide arrow, with a canvas group.

 private:
  void Barriers(bool up, bool middle);
  void Wheel(float torque);
  void Blink(eng::GameObject& button);
  void StopBlink(const eng::Ref<eng::ui::Image>& button);
  static bool GuideMissionOpen();
};

}  // namespace game
