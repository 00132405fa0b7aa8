// The shop room's door in the Level_2 hub (GearShopDoor): held open it shows the shopkeeper's
// room. Its dialogue rows (content/prefabs/rooms/gearShopDoor.yaml): at main mission 2 its
// dialogue starts the finger guide and the door's blink and accepts side mission 3; at 5/0, 7/5,
// 11/0, 19/0 and 23/1 the room opens by itself after its dialogue.
#pragma once

#include "rooms/hub/hold_door.h"

namespace game {

class GearShopDoor final : public HoldDoor {
 public:
  static void Describe(eng::Type<GearShopDoor>& type) { type.Base<HoldDoor>(); }
};

}  // namespace game
