// The hub's safe spot at the end of the escort (main mission 9): it takes in the survivors that
// reach it, and once both are in, the hero walking in completes the mission, stores the save with
// Level_3 as the continue point and goes on to Level_3.
#pragma once

#include "engine/core/math.h"
#include "mechanisms/exits/scene_link.h"
#include "services/base_net.h"

namespace game {

class LuckyMissionArea final : public BaseNet, public ISceneLink {
 public:
  static constexpr int kEscortMission = 9;
  static constexpr int kSurvivors = 2;  ///< Survivors that must be in before the hero ends it.
  static constexpr const char* kNextScene = "Level_3";
  static constexpr const char* kNextArrival = "camp";  ///< Where the hero starts in Level_3.
  static constexpr const char* kSurvivorPrefix = "luckyPlayer";
  static constexpr const char* kPlayerPrefix = "player";

  static void Describe(eng::Type<LuckyMissionArea>& type);

  void OnTriggerEnter(eng::Collider& other) override;
  /// At main mission 9, step 0: the step done, Level_3 the continue point, the save stored; then
  /// on to Level_3. Otherwise nothing.
  void GoNextMission();
  std::string LeadsTo() const override { return kNextScene; }

  int num = 0;  ///< Survivors taken in.

 protected:
  void UpdateMemeryDataOverCall() override;
};

}  // namespace game
