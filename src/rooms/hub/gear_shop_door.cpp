// The shop door's dialogue rows.
#include "rooms/hub/gear_shop_door.h"

#include "services/mission_service.h"

namespace game {

void GearShopDoor::Describe(eng::Type<GearShopDoor>& type) {
  type.Base<HoldDoor>()
      .Field("story4", &GearShopDoor::story4)
      .Field("story25", &GearShopDoor::story25)
      .Field("story25_7_5", &GearShopDoor::story25_7_5)
      .Field("story37", &GearShopDoor::story37);
}

const std::vector<HoldDoor::DoorRow>& GearShopDoor::Rows() const {
  static const std::string folder = "Dialog_Text/Level_2/";
  static const std::vector<DoorRow> rows{
      {2, {0, 1}, folder + "story_4", Own(&GearShopDoor::story4), Then::Over, true},
      {5, {0}, folder + "story_25", Own(&GearShopDoor::story25), Then::Open},
      {7, {5}, folder + "story_25_7_5", Own(&GearShopDoor::story25_7_5), Then::Open},
      {11, {0}, folder + "story_25", Own(&GearShopDoor::story25), Then::Open},
      {19, {0}, folder + "story_37", Own(&GearShopDoor::story37), Then::Open},
      {23, {1}, folder + "story_39", nullptr, Then::Open},
  };
  return rows;
}

// The end of story4: side mission 3 with its tip, once; then the door can be held open.
void GearShopDoor::ShowOver() {
  MissionService::AcceptSide(kDoorSideMission);
  HoldDoor::ShowOver();
}

}  // namespace game
