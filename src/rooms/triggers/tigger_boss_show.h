// The church arena's trigger: saves a continue point before the bug boss, clears the hives and
// small bugs, closes the way back and shows the boss's birth behind a cover and uncover.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "services/base_net.h"

namespace game {

class TiggerBossShow final : public BaseNet {
 public:
  static constexpr const char* kScene = "Level_4";
  static constexpr const char* kHivePrefix = "虫巢";
  static constexpr const char* kBossMusic = "BOSS-B";
  static constexpr double kCoveredSeconds = 1.4999;
  static constexpr double kUncoverSeconds = 1.5;
  static constexpr float kCameraLightIntensity = 0.8f;
  static constexpr const char* kContinueArrival = "continuePoint";  ///< The marker before the arena.

  static void Describe(eng::Type<TiggerBossShow>& type);

  void ShowBugBoss();
  void ShowSceneOut1();
  void ShowSceneIn1();
  void StartShowBugBoss();
  /// Back to before the fight: armed again, the boss and its hive reset.
  void Reset();

  eng::Ref<eng::GameObject> playerWall;
  eng::Ref<eng::GameObject> bugBossHive;
  bool isShow = false;
  eng::Ref<eng::GameObject> boss;
  eng::Ref<eng::GameObject> playAlivePos;
  eng::Ref<eng::GameObject> bossCameraPos;

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
  void UpdateMemeryDataOverCall() override;
};

}  // namespace game
