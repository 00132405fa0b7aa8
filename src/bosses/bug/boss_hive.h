// The bug boss's birth: a small bug flies out of the hive, swells into the giant bug, and the
// fight begins with the HUD, the bar, a fade back to the player and the side-mission tips.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"

namespace game {

class BossHive final : public eng::Component {
 public:
  static constexpr float kBugStartScale = 0.2f;
  static constexpr float kFlyLeft = 60;          ///< Units the small bug flies left.
  static constexpr double kShowBarDelay = 2;     ///< Seconds from the boss shown to its bar.
  static constexpr double kCoverDelay = 2;       ///< Seconds from the bar to the cover.
  static constexpr double kCoveredSeconds = 1.4999;
  static constexpr double kSmoothDelay = 0.1;
  static constexpr double kNextTipDelay = 3;
  static constexpr int kMetTheBossMission = 19;  ///< Completed when the boss appears.
  static constexpr int kBeatTheBossMission = 21; ///< Offered 3 s later.

  static void Describe(eng::Type<BossHive>& type);

  void StartBuildeBugBoss();
  void ShowScaleAnim();
  /// The growing bug's hand-back.
  void ShowBigBugBossOver();
  void ShowOver();
  void ShowHpOver();
  void OpenOver();
  void ResumeCameSmooth();
  void ShowNextSysTip();

  eng::Ref<eng::GameObject> bugPos;
  float flyTime = 0.3f;
  eng::TemplatePath bugPrefab;
  float forceY = 0;  ///< Upward impulse of the small bug.
  eng::Ref<eng::GameObject> growUpBoss;
  eng::Ref<eng::GameObject> bigBugBoss;
  bool isDebug = false;  ///< Starts the birth on the next frame (developer builds only).
  eng::Ref<eng::GameObject> _bugSmallBoss;
  eng::Ref<eng::GameObject> mainUi;

 protected:
  void OnUpdate() override;
};

/// The growing bug of the birth: swells and pulses, then hands back to its hive.
class GrowUpBoss final : public eng::Component {
 public:
  static constexpr float kPlaySpeed = 0.3f;
  static constexpr float kPulseScale = 1.2f;
  static constexpr int kPulses = 6;  ///< Round trips of 0.1 s out and 0.1 s back: twelve swings.

  static void Describe(eng::Type<GrowUpBoss>& type);

  void Show();
  void ScaleBugBoss(int indexNum);
  void GrowUpOver();
  void RemuseScale();

  eng::Ref<eng::GameObject> continer;  ///< The hive.

 protected:
  void OnCreate() override;
};

}  // namespace game
