// The lights-out panel behind the electric brake: a row of levers, each up or down, with a lamp
// per lever. A press flips the lever and its direct neighbours; all up, the brake is on for good,
// the panel shrinks away and the level's exit lift opens its side (side mission 27 done in the
// story). Backed out of, the brake is armed again.
#pragma once

#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "puzzles/panels/puzzle_panel.h"

#include <vector>

namespace game {

class GearSwitch final : public PuzzlePanel {
 public:
  static constexpr int kSideMission = 27;
  static void Describe(eng::Type<GearSwitch>& type);

  /// A lever's button: flips the lever named as `go` and its neighbours, then checks. Presses
  /// once solved are ignored, so nothing can undo a solve while the panel shrinks.
  void ChangeSwitchVector(eng::GameObject* go);
  /// One lever: up to down, anything else to up.
  void ChangeObjVector(eng::GameObject& lever);
  /// The lamps shown from the levers; all up sets `isOpened`.
  bool CheckBeOpend();
  /// The back button: the brake armed again at once, the panel shrunk away.
  void StopPuzzle();
  /// The end of either shrink: the exit lift opened when solved, the game resumed, the panel gone.
  void ClosePanel();
  bool IsUp(const eng::GameObject& lever) const;

  std::vector<eng::Ref<eng::GameObject>> objs;        ///< The levers, in row order.
  std::vector<eng::Ref<eng::ui::Image>> imgLights;    ///< A lamp for each lever.
  eng::PicturePath redSp, greenSp;                    ///< A lamp for a lever down, up.
  float upPosY = 120, downPosY = -80;                 ///< A lever's local y, up and down.
  bool isOpened = false;

 private:
  bool closing_ = false;
};

}  // namespace game
