// The town hub: the dawn arrival of main mission 2 (the hero's run out of the tunnel, his story,
// the first side missions and the guide to the shop), the survivors' escort of main mission 9,
// the guide arrows the shop room asks for, and what no row of the scene's map table can say.
// Everything the hub shows and hides by main mission is the scene's `missionMap`.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "levels/level_script.h"
#include "rooms/hub/hub_interfaces.h"
#include "ui/guides/guide_interfaces.h"

#include <string>

namespace game {

class Level2Spawner final : public LevelScript, public IGuideShopDoorOwner, public IHubRoomScene {
 public:
  static constexpr const char* kScene = "Level_2";
  static constexpr const char* kMusic = "BianLiDian_Bg";
  static constexpr const char* kStory3 = "Dialog_Text/Level_2/story_3";
  static constexpr int kArrivalMission = 2, kArrivalStatus = 0, kPuzzleStatus = 3;
  static constexpr int kArrivalHour = 5;                ///< Dawn: the lamp is on.
  static constexpr eng::Vec3 kArrivalAt{-573, -40, 0};  ///< The hero waits here, hidden.
  static constexpr double kFigureDelay = 2;             ///< From the start to the figure.
  static constexpr float kRunSeconds = 1, kWalkSeconds = 3;
  static constexpr double kWalkInSeconds = 2;           ///< The tween of both to breathPosx.
  static constexpr double kSideMission2Delay = 3;
  static constexpr int kFirstSideMission = 1, kFoodSideMission = 2;
  static constexpr int kLeftArrow = 2, kRightArrow = 1;
  static constexpr float kShopStopX = -310, kDoorStopX = -608, kForestStopX = 1010;
  static constexpr int kEscortMission = 9;
  static constexpr eng::Vec3 kMaleAt{-673, -40, 0}, kFemaleAt{-663, -40, 0};
  static constexpr int kShopReturnMission = 5, kShopReturnSideMission = 9;
  static constexpr int kBookGuideMission = 21, kBookGuideSideMission = 41, kBookGuideType = 3;
  static constexpr int kEveryLoadSideMission = 40;
  static void Describe(eng::Type<Level2Spawner>& type);

  eng::GameObject& SceneObject() override { return gameObject(); }
  /// The guide arrow to the puzzle door (left, gone near x -608).
  void GuidDoor() override;
  /// The guide arrow to the way to the forest (right, gone near x 1010).
  void GuideToLevel3() override;
  /// Reloads the save; the scene it names then loads.
  void ReStartLuckMission();

  eng::Ref<eng::GameObject> food, suiDaoDoor, wallTip, storyPlayer;
  std::string story3;             ///< The Chinese arrival text; empty: the resource's.
  float breathPosx = -573;        ///< Local x where the arrival walk ends.
  eng::TemplatePath luckPlayerMale, luckPlayerFemale;

 protected:
  LevelStyle Style() const override { return {kScene, kMusic, LevelForm::Outdoor}; }
  /// The hub builds the hero at its entry whatever the direction.
  eng::Vec3 StartPosition() const override { return EntryPosition(); }
  void OnStart() override;
  void InitMapByStatus() override;
  void Opening(MainMission& mission) override;
  void LoadNetOverCall() override;

 private:
  eng::Routine Arrival();
  void StartEscort();
  void GuideToShop();
  void SetObjectOf(eng::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
  }
};

}  // namespace game
