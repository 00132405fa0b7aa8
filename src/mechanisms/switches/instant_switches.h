// The small switches that act at once, with no camera: the slow-time lever, the oxygen bottle of
// the countdown level, the spot where a trap is laid with a carried tool, the floor switch that
// clears an obstacle and reroutes a blade, and the door shown only to a hero who climbs in.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/render/picture.h"
#include "mechanisms/hold/gear_open_bar.h"

namespace eng {
namespace ui {
class Image;
}
}  // namespace eng

namespace game {

class BasePlayer;
class GearMoveCut;

/// What the oxygen bottle asks of the countdown level's script.
class ICountdownLevel {
 public:
  virtual ~ICountdownLevel() = default;
  /// Adds `seconds` to the level's remaining time.
  virtual void AddTime(float seconds) = 0;
};

/// Holds the world at 0.3 of its speed for `delayTime` real seconds; the hero runs and falls
/// faster meanwhile so that he still moves at about his usual pace.
class GearTimeOnOff final : public eng::Component {
 public:
  static constexpr float kSlowScale = 0.3f;
  static constexpr float kSlowMoveSpeed = 230, kSlowGravity = 40;
  static constexpr float kMoveSpeed = 100, kGravity = 30;  ///< What the hero gets back.
  static void Describe(eng::Type<GearTimeOnOff>& type);

  float needTime = 3;  ///< Not read.
  bool isOpened = false;
  eng::Ref<GearOpenBar> openBar;
  eng::PicturePath onSp, offSp;
  float delayTime = 10;  ///< Real seconds.

  bool IsSlow() const { return isSlow; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;

 private:
  eng::Routine SlowTime();
  bool isSlow = false, isStop = false;
  eng::Ref<BasePlayer> bp;
};

/// A bottle picked up with the hold bar: seconds on the countdown, a floating "Get time:10s",
/// and perhaps a floor that starts to break.
class GearO2Bottle final : public eng::Component {
 public:
  static constexpr int kTipFontSize = 9;
  static constexpr float kTipSeconds = 2, kTipRise = 40;
  static void Describe(eng::Type<GearO2Bottle>& type);

  /// The tip's words: the language's prefix, the seconds without trailing zeros, and "s".
  static std::string TipWords(float seconds);

  float addTimeNum = 10;
  float needTime = 3;  ///< Not read.
  bool isOpened = false;
  eng::TemplatePath tipUi;
  eng::Ref<GearOpenBar> openBar;
  eng::Ref<eng::GameObject> triggerObje;  ///< May be unset: a floor whose "StartBroken" is called.

 protected:
  void OnUpdate() override;

 private:
  void Open();
};

/// A spot where the hero lays a trap with the carried tool (bag item 161): held 3 s, the tool
/// shows; `trapNeedTime` later the trap fires, one tool is used up and the spot is gone.
class GearTrapAnim final : public eng::Component {
 public:
  static constexpr const char* kToolItem = "161";
  static constexpr int kToolItemId = 161;
  static constexpr int kTipFontSize = 6;
  static constexpr float kTipSeconds = 2, kTipRise = 40;
  static void Describe(eng::Type<GearTrapAnim>& type);

  /// The missing-tool tip; the name is stripped of markup so an odd name cannot break the tip.
  static std::string MissingTip(const std::string& name);

  /// Touch: the laying control pressed and released.
  void PointDown();
  void PointUp();

  eng::Ref<eng::GameObject> pointA, pointB, tool, tip, layUp, anim;
  float trapNeedTime = 5;
  float layUpNeedTime = 3;
  eng::Ref<eng::ui::Image> layUpBar;
  eng::TemplatePath tipLayer;

  bool IsLaying() const { return isStartLayUp; }
  bool IsLaid() const { return isTrapStart; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool InReach();
  void TryStart();
  void Fill(float amount);
  double trapStartTime = 0, startLayupTime = 0;
  bool isTrapStart = false, isStartLayUp = false;
};

/// Touched by the hero, it removes its obstacle and sends its blade on the longer route.
class GearObstacleOnOff final : public eng::Component {
 public:
  static void Describe(eng::Type<GearObstacleOnOff>& type);
  void OnTriggerEnter(eng::Collider& other) override;

  eng::PicturePath spOn, spOff;
  eng::Ref<eng::GameObject> obstacle, ps;
  bool isOpen = false;
  eng::Ref<GearMoveCut> gmc;
};

/// A door at the top of a ladder: shown to a hero who climbs in, hidden from one who walks in.
/// The first climb moves the story from main mission 20 to 21 and opens side mission 31.
class GearTriggerDoor final : public eng::Component {
 public:
  static constexpr int kSideMission = 31;
  static void Describe(eng::Type<GearTriggerDoor>& type);
  void OnTriggerEnter(eng::Collider& other) override;

  eng::Ref<eng::GameObject> door;
};

}  // namespace game
