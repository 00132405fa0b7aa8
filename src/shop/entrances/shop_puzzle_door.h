// What the Level_2 shop entrance asks of the puzzle door it reveals: the door's button object,
// shown with it. The puzzle door answers it.
#pragma once

namespace eng {
class GameObject;
}

namespace game {

class IShopPuzzleDoor {
 public:
  virtual ~IShopPuzzleDoor() = default;
  virtual eng::GameObject* PuzzleButtonObject() = 0;
};

}  // namespace game
