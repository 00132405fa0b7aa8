// The tunnel where a new game begins: the opening story and the tutorial of main mission 1, the
// petrol drum's blast that ends the enemies, and the end of the survivors' escort of main
// mission 8. Its walls, doors and pickups by main mission are the scene's map table.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "levels/level_script.h"
#include "ui/guides/guide_interfaces.h"

#include <string>

namespace game {

class Level1Spawner final : public LevelScript, public IGuideRunDialog {
 public:
  static constexpr const char* kScene = "Level_1";
  static constexpr const char* kMusic = "Sui_Dao_Bg";
  static constexpr int kTunnelMission = 1, kEscortMission = 8;
  static constexpr int kOpeningStatus = 0;
  static constexpr int kEscortArrived = 1, kEscortDone = 2;
  static constexpr int kFirstSideMission = 1, kEscortSideMission = 23;
  static constexpr double kOpeningDelay = 1;  ///< Game seconds before the first dialogue.
  static constexpr double kSecondTextDelay = 2;
  static constexpr float kDogBesideX = 20;     ///< Units right of the hero in the opening.
  static constexpr float kDoorGuideStopX = 620;
  static constexpr int kDoorGuideRight = 1;
  static constexpr int kKeyHintUntilMission = 2;  ///< Desktop key hints while the mission is at most this.
  static constexpr const char* kKeyHint = "prefabs/keyWordAnim";
  static constexpr int kAwardItems[] = {106, 116, 104};
  static constexpr int kAwardCounts[] = {2, 10, 5};

  static void Describe(eng::Type<Level1Spawner>& type);

  /// The run guide; called by the HUD when its fire guide ends (IGuideRunDialog).
  void ShowGuideRun(std::function<void()> onClosed) override;
  /// The guide arrow to the door; called by the HUD's move guide and the shoe.
  void GuideToNextDoor();
  /// The drum's shooting guide; called by the drum when the hero first comes near.
  void ShowGuidShootTnt();
  /// The petrol drum blew: every enemy, pooled ones too, loses its health.
  void StopSpanwer();

  std::string story1, story2, story27, storyGudeRun, stroyGudeShoot;  ///< Chinese texts; empty: the resource's.
  eng::Ref<eng::GameObject> luckPlayer1, luckPlayer2;
  eng::TemplatePath awardTipPreafab;

 protected:
  LevelStyle Style() const override { return {kScene, kMusic, LevelForm::Indoor}; }
  /// The tunnel builds the hero at its return position whatever the direction.
  eng::Vec3 StartPosition() const override { return BackPosition(); }
  void Opening(MainMission& mission) override;
  void OnStart() override;

 private:
  eng::Routine OpeningStory();
  eng::Routine EscortEnd();
  eng::Routine GuideRun(std::function<void()> onClosed);
  eng::Routine GuideShootTnt();
};

}  // namespace game
