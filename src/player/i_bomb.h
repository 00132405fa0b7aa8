// What the hero's controller and the fishing water ask of a thrown bomb.
#pragma once

namespace game {

class IBomb {
 public:
  virtual ~IBomb() = default;
  /// Sets off: `moveVector` -1 throws to the left, +1 to the right.
  virtual void Throw(int moveVector) = 0;
  /// Explodes now.
  virtual void Bobmed() = 0;
};

}  // namespace game
