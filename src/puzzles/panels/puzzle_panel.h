// What every drag puzzle panel shares: its main container, popped in with an elastic scale when
// the panel shows and shrunk away when it closes, the back button, the solved flag, the link to
// the host that made it, and the check of which piece lies in which slot.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"

#include <functional>
#include <span>

namespace game {

class DragDropUI;
class PuzzleHost;

/// The piece in `slot` (its first child's), or null for an empty slot.
DragDropUI* PieceIn(const eng::GameObject* slot);
/// How many of `slots` hold a piece whose id is the one wanted at the same place in `wanted`.
int CountWanted(std::span<eng::GameObject* const> slots, std::span<const int> wanted);
/// The pieces of `slots` no longer move.
void LockPieces(std::span<eng::GameObject* const> slots);

class PuzzlePanel : public eng::Component {
 public:
  static constexpr double kScaleSeconds = 1;  ///< The pop-in and the shrink, elastic in and out.
  static void Describe(eng::Type<PuzzlePanel>& type);

  eng::Ref<eng::GameObject> mainContiner;
  eng::Ref<eng::ui::Button> returnBtn;
  bool isCorrect = false;             ///< Solved; no check runs afterwards.
  eng::Ref<PuzzleHost> linkOnOff;    ///< The host, set when it makes the panel.

 protected:
  void OnEnable() override;
  /// The main container shrunk to 0, then `then`.
  void ShrinkAway(std::function<void()> then);
  /// Game resumed, then the panel gone `destroyAfter` seconds later.
  void Close(double destroyAfter);
};

}  // namespace game
