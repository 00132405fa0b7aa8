// The push-box panel: a token walked square by square on a small grid, pushing the box it walks
// into when the square behind that box is free. Every target holding a box solves it: the
// solved picture blinks, the host is called and the panel shrinks away. The push-box host and
// the laser switch open it; the back button hands either its switch back.
#pragma once

#include "engine/render/picture.h"
#include "mechanisms/switches/door_floor_switches.h"
#include "puzzles/panels/puzzle_panel.h"

#include <vector>

namespace game {

/// One walkable square of the grid; what stands on it is its child.
class PushBase final : public eng::Component {
 public:
  static void Describe(eng::Type<PushBase>& type);
  int colNum = 0;  ///< Grows to the right.
  int rowNum = 0;  ///< Grows downward.
};

class PushBoxPanel final : public PuzzlePanel, public ILaserPuzzlePanel {
 public:
  /// The only name a box on a target counts by.
  static constexpr const char* kBoxName = "箱子";
  static constexpr double kBlinkSeconds = 0.5, kBlinkBackSeconds = 0.2, kDestroySeconds = 1;
  static constexpr int kBlinks = 4;
  enum Move { kUp = 1, kDown = 2, kLeft = 3, kRight = 4 };
  static void Describe(eng::Type<PushBoxPanel>& type);

  /// The token one square in `moveType` (1 up, 2 down, 3 left, 4 right), pushing what stands
  /// there if the square behind it is free; then the target test.
  void CheckCanMove(int moveType);
  /// Every target holding a box: solved. Boxes on targets take the solved picture.
  void CheckOpen();
  /// The back button: the switch handed back, the panel shrunk away and gone.
  void GoBack();
  void LinkLaserSwitch(GearLaserOnOff& host) override { linkLaserOnOff = &host; }

  /// The square at (col, row), the first listed; null for a wall.
  PushBase* SquareAt(int col, int row) const;

  std::vector<eng::Ref<eng::GameObject>> panelGirds;   ///< Every walkable square.
  std::vector<eng::Ref<eng::GameObject>> targetGirds;  ///< The squares that want a box.
  eng::Ref<eng::GameObject> pp;                        ///< The token.
  eng::PicturePath rightBoxSp;                         ///< A box standing on a target.
  eng::Ref<eng::GameObject> rightAnimTarget;           ///< Blinks when solved.
  eng::Ref<eng::GameObject> pushSound;                 ///< Played when a box moves.
  eng::Ref<GearLaserOnOff> linkLaserOnOff;             ///< Set when the laser switch made it.
  bool isCoreect = false;                              ///< The last target test.

 protected:
  /// Arrows or WASD stand in for the four controls.
  void OnUpdate() override;

 private:
  void SolvedAnimation();
};

}  // namespace game
