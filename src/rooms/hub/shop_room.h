// The Level_2 shopkeeper's room (ShopRoom): the hub-room panel the shop door opens. Many steps
// of the main-mission chain advance here; the first visit reveals the keeper, leads the buy guide
// to gun 20 and, after the player leaves, the change-gun guide; at main mission 15 the mend
// mission starts when the player leaves.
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
  static constexpr int kAmmoGun = 17, kAmmoItem = 1700;
  static constexpr int kMissionNumItem = 166;
  static constexpr int kMendHour = 6;

  static void Describe(eng::Type<ShopRoom>& type);

  /// Morning, sunny, the light anew, then the mend mission.
  void StartMendMission();

  std::string story5, story6, story7, story11, story14, story21, story29, story31, story34, story35, story38;

 protected:
  const std::vector<StoryRow>& Rows() const override;
  const std::vector<AwardSet>& Awards() const override;
  int ShopType() const override { return kShopType; }
  int ShopGuideType() const override { return kShopGuide; }
  std::string CustomText() const override { return "Dialog_Text/Level_2/story_custom"; }
  void NoRow(const MainMission& mission) override;
  void UpdateSysMission() override;
  void AfterAward(const AwardSet& set) override;
  bool TalkShown() const override;
  std::string DoorPath() const override { return "map/GearShopDoor"; }

 private:
  void UpdateSysMissionTip(int missionId);
};

/// Morning sun over the level: the hour 6, weather sunny, the light set anew from the hour.
void SetSunnyMorning(eng::World& world, int hour);

}  // namespace game
