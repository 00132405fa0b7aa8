// The Level_2 shopkeeper's room (ShopRoom): the hub-room panel the shop door opens. Many steps
// of the main-mission chain advance here (its rows, content/prefabs/rooms/shopRoom.yaml); the
// first visit reveals the keeper, leads the buy guide to gun 20 and, after the player leaves, the
// change-gun guide; at main mission 15 the mend mission starts when the player leaves.
#pragma once

#include "rooms/hub/hub_room.h"

namespace game {

class ShopRoom final : public HubRoom {
 public:
  static constexpr const char* kTextFolder = "Dialog_Text/Level_2/";
  static constexpr int kShopType = 1, kShopGuide = 1;
  static constexpr int kNoTalkFrom = 19;     ///< ShowOver hides the talk button from here on.
  static constexpr int kShopOnlyFrom = 20;   ///< With no row, only shop and back from here on.
  static constexpr int kCatchUpFrom = 8;     ///< With no row, main mission 7 at 5 is caught up.
  static constexpr int kMissionNumItem = 166;
  static constexpr int kMendHour = 6;

  static void Describe(eng::Type<ShopRoom>& type);

  /// Morning, sunny, the light anew, then the mend mission.
  void StartMendMission();
  /// The mend mission starts when the player leaves.
  void MendOnLeaving();
  /// Morning sun over the level.
  void SunnyMorning();
  /// The pet dog leaves the hero for the keeper's care.
  void SendDogAway();
  /// The dog comes along again.
  void DogComesAlong();
  /// The stone door and its wheel button shown.
  void OpenPuzzleDoor();
  /// The road east: the wall gone, the side street's crates shown, the sign with the wall.
  void OpenRoadEast();
  void GuideToDoor();
  void GuideToForest();

 protected:
  int ShopType() const override { return kShopType; }
  int ShopGuideType() const override { return kShopGuide; }
  std::string CustomText() const override { return "Dialog_Text/Level_2/story_custom"; }
  void NoRow(const MainMission& mission) override;
  void UpdateSysMission() override;
  bool TalkShown() const override;
  std::string DoorPath() const override { return "map/GearShopDoor"; }

 private:
  void UpdateSysMissionTip(int missionId);
};

/// Morning sun over the level: the hour 6, weather sunny, the light set anew from the hour.
void SetSunnyMorning(eng::World& world, int hour);

}  // namespace game
