// The tunnel where a new game begins: the opening story and the tutorial of main mission 1, the
// petrol drum's blast that ends the enemies, the walls, doors and pickups by main mission, and
// the end of the survivors' escort of main mission 8.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "levels/level_script.h"
#include "mechanisms/petrol/i_tunnel_script.h"
#include "ui/guides/guide_interfaces.h"

#include <string>

namespace game {

class ScreenSpawner;

class Level1Spawner final : public LevelScript, public ITunnelScript, public IGuideRunDialog {
 public:
  static constexpr const char* kScene = "Level_1";
  static constexpr const char* kMusic = "Sui_Dao_Bg";
  static constexpr int kTunnelMission = 1, kShoeMission = 3, kEscortMission = 8, kDogMission = 20;
  static constexpr int kDeepCacheFromMission = 6;  ///< "GearScene (2)" from this main mission on.
  static constexpr int kWayOpenStatus = 2;          ///< Mission 1: the TNT has cleared the way.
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

  // ITunnelScript, IGuideRunDialog.
  void ShowGuidShootTnt() override;
  void GuideToNextDoor() override;
  eng::GameObject* NextDoor() override { return nextDoor.get(); }
  void ShowGuideRun(std::function<void()> onClosed) override;

  /// The petrol drum blew: every enemy, pooled ones too, loses its health.
  void StopSpanwer();
  void InitMapByStatus() override;

  std::string story1, story2, story27, storyGudeRun, stroyGudeShoot;  ///< Chinese texts; empty: the resource's.
  eng::Ref<eng::GameObject> nextDoor, statusObj, shoe, missionWall, playerWall, bombWall, boss1Door;
  eng::Ref<eng::GameObject> luckPlayer1, luckPlayer2;
  eng::TemplatePath awardTipPreafab;

 protected:
  LevelStyle Style() const override { return {kScene, kMusic, LevelForm::Indoor}; }
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowDialogue();
  void ShowStoryNext();
  void ShowNextText();
  void StartSpanwer();
  void GuideIphoneFire();
  void ShowMissionLuckPlayer();
  void ShowMissionLuckPlayerOver();
  void GrantEscortAward();
  void SetProducing(bool on);
  void Later(double seconds, void (Level1Spawner::*step)());
  bool subscribed_ = false;
};

}  // namespace game
