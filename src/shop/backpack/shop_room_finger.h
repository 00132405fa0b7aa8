// What the backpack asks of the hub's shop rooms when it closes: a room with a tutorial finger
// shows the finger's picture again. The rooms answer it.
#pragma once

namespace game {

class IShopRoomFinger {
 public:
  virtual ~IShopRoomFinger() = default;
  virtual void ShowTipFingerImage() = 0;
};

}  // namespace game
