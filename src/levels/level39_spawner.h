// The last arena: the fight begins a second after the hero is placed; when the colour boss is
// beaten the result panel closes the fight, and a story game is saved with its continue point in
// the tunnel hall before the epilogue loads.
#pragma once

#include "bosses/final/final_calls.h"
#include "levels/level_script.h"
#include "mechanisms/exits/scene_link.h"

namespace game {

class Level39Spawner final : public LevelScript, public IFinalFightLevel, public ISceneLink {
 public:
  std::string LeadsTo() const override { return kNextScene; }
  static constexpr const char* kScene = "Level_39";
  static constexpr const char* kMusic = "BOSS-A";
  static constexpr int kArrivalSideMission = 51;
  static constexpr double kShowBossDelay = 1;  ///< Game seconds after the start.
  static constexpr const char* kContinueScene = "Level_37";
  static constexpr const char* kContinueArrival = "fromLevel40";
  static constexpr const char* kNextScene = "Level_40";
  static constexpr const char* kMenuScene = "StartSence";

  static void Describe(eng::Type<Level39Spawner>& type);

  void ShowBoss();
  void StopFire() override;
  void CallChangeSence();

 protected:
  LevelStyle Style() const override { return {kScene, kMusic, LevelForm::Indoor}; }
  void Opening(MainMission& mission) override;
  void OnStart() override;
  void UpdateMemeryDataOverCall() override;
};

}  // namespace game
