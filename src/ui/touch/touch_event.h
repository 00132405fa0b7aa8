// Questions about the fingers on the screen: one finger or several, moving or not, and which
// way the first finger has swiped since it last went down.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class TouchEvent final : public eng::Component {
 public:
  /// Swipe directions JudueFinger returns.
  enum Direction { kRight = 1, kLeft = 2, kUp = 3, kDown = 4 };

  static void Describe(eng::Type<TouchEvent>& type);

  /// Exactly one finger touches.
  bool SingletonTouch() const;
  /// The first finger moved this frame.
  bool MoveSingleTouch() const;
  /// The first finger, or the second, moved this frame.
  bool MoveMultiTouch() const;
  /// The main direction of the first finger from its start point (needs a finger down); 0 with none.
  int JudueFinger();

  int backValue = 0;  ///< The last direction given.

 private:
  // The start point is taken when a finger goes down after one has been lifted; as the flag
  // starts clear, it is (0, 0) until then.
  bool startPosFlag = false;
  eng::Vec2 startFingerPos{0, 0}, nowFingerPos{0, 0};
  float xMoveDistance = 0, yMoveDistand = 0;
};

}  // namespace game
