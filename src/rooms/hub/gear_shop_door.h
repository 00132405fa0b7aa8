// The shop room's door in the Level_2 hub (GearShopDoor): held open it shows the shopkeeper's
// room; at main mission 2 its dialogue accepts side mission 3 and starts the finger guide and the
// door's blink, at 5/0, 7/5, 11/0, 19/0 and 23/1 the room opens by itself after its dialogue.
#pragma once

#include "rooms/hub/hold_door.h"

namespace game {

class GearShopDoor final : public HoldDoor {
 public:
  static constexpr int kDoorSideMission = 3;

  static void Describe(eng::Type<GearShopDoor>& type);
  void ShowOver() override;

  std::string story4, story25, story25_7_5, story37;

 protected:
  const std::vector<DoorRow>& Rows() const override;
};

}  // namespace game
