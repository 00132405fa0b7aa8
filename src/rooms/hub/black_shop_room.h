// The forest's black market (BlackShopRoom): the hub-room panel the keeper opens in Level_3. Its
// rows (content/prefabs/rooms/blackShopRoom.yaml) move its own steps of the main-mission chain
// (4 to 5, 9 to 11, 14 to 15) and name its award sets; it opens the backpack as the black-market
// shop; its first visit leads the buy guide and, on leaving, the HUD's change-weapon guide.
#pragma once

#include "rooms/hub/hub_room.h"

namespace game {

class BlackShopRoom final : public HubRoom {
 public:
  static constexpr const char* kTextFolder = "Dialog_Text/Level_3/";
  static constexpr int kShopType = 2, kShopGuide = 3;

  static void Describe(eng::Type<BlackShopRoom>& type);

  /// The buy guide after story16_1: all three buttons, only the shop's pressable, the finger on it.
  void ShowGuideBuyJade() { ShowGuideBuyMp5(); }
  eng::Ref<eng::GameObject> mainUi;

 protected:
  int ShopType() const override { return kShopType; }
  int ShopGuideType() const override { return kShopGuide; }
  std::string CustomText() const override { return "Dialog_Text/Level_3/blackBossStory"; }
  void UpdateSysMission() override;
  bool GuideTalkShown() const override { return true; }
  void Leaving() override;
  void ResumeOnLeaving() override;
  void OnStart() override;
};

}  // namespace game
