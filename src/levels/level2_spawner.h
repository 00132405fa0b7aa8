// The town hub. Its map by main mission, the dawn arrival of main mission 2 and the escort's start
// of main mission 9 are the scene's rows; the class holds the figure's run and walk out of the
// tunnel (`wait: walkOut`), the survivors it sends, and the guide arrows the shop room asks for.
#pragma once

#include "levels/level_script.h"
#include "rooms/hub/hub_interfaces.h"
#include "ui/guides/guide_interfaces.h"

namespace game {

class Level2Spawner final : public LevelScript, public IGuideShopDoorOwner, public IHubRoomScene {
 public:
  static void Describe(eng::Type<Level2Spawner>& type);

  eng::GameObject& SceneObject() override { return gameObject(); }
  /// The guide arrow to the puzzle door (left, gone near x -608).
  void GuidDoor() override { ShowGuideArrow(2, -608); }
  /// The guide arrow to the way to the forest (right, gone near x 1010).
  void GuideToLevel3() override { ShowGuideArrow(1, 1010); }
  /// Reloads the save; the scene it names then loads.
  void ReStartLuckMission() { LoadMemeryData(); }
  /// The two survivors of the escort, walking to the wall's sign.
  void SendSurvivors();

  eng::Ref<eng::GameObject> wallTip, storyPlayer;
  float breathPosx = -573;  ///< Local x where the arrival walk ends.
  eng::TemplatePath luckPlayerMale, luckPlayerFemale;
  eng::Vec3 maleAt{0, 0, 0}, femaleAt{0, 0, 0};  ///< Where the survivors start.

 protected:
  LevelStyle Style() const override { return {"Level_2", "BianLiDian_Bg", LevelForm::Outdoor}; }
  /// The hub builds the hero at its entry whatever the direction.
  eng::Vec3 StartPosition() const override { return EntryPosition(); }
  void LoadNetOverCall() override;
  /// walkOut: the figure runs out of the tunnel (1 s) and walks on (3 s), hero and dog with it.
  eng::Routine StepWait(const std::string& name) override;
  bool KnowsWait(const std::string& name) const override { return name == "walkOut"; }
};

}  // namespace game
