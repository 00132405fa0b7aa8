// Trigger areas of the levels that start a story step when the hero, or a thrown grenade, enters:
// the stone-door hint of Level_2, the arrow ambush of the forest, the story trigger of Level_11,
// and the desert's two fish waters, where a grenade throws a fish onto the shore.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Collider;
}

namespace game {

/// The Level_2 puzzle door, whose blinking hint the stone-door trigger starts.
class IPuzzleTipDoor {
 public:
  virtual ~IPuzzleTipDoor() = default;
  virtual void ShopTipDoor() = 0;
};

/// A thrown bomb's name: "手榴弹…" or "西瓜手雷…".
bool IsThrownGrenade(std::string_view name);

class StoneDoorTip final : public eng::Component {
 public:
  static constexpr const char* kTip = "Dialog_Text/Level_2/story_石门提示";
  static void Describe(eng::Type<StoneDoorTip>& type);

  void ShowStory();
  void GuideTipDoor();

  std::string tipAssets;  ///< The Chinese hint's resource.

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  bool isShowWord = false;
};

class GearArrow final : public eng::Component {
 public:
  static constexpr int kArrows = 3;
  static constexpr float kArrowSpacing = 2;   ///< Units between the arrows in the tree.
  static constexpr double kFlightStep = 0.3;  ///< Each later arrow flies this much longer.
  static constexpr double kSoundStep = 0.1;
  static constexpr double kFadeSeconds = 2, kGoneSeconds = 4;
  static constexpr const char* kHitSound = "JianSheZaiMuTouShang";
  static constexpr const char* kFirstMan = "NPC1";
  static void Describe(eng::Type<GearArrow>& type);

  void StartShowArrow();
  void DelayCallDestroy();
  void CallDestroy();

  eng::TemplatePath arrow;
  bool isShowMission = false;
  eng::Ref<eng::GameObject> arrowStartPos, arrowEndPos;
  const std::vector<eng::Ref<eng::GameObject>>& shot() const { return arrows; }

 protected:
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  std::vector<eng::Ref<eng::GameObject>> arrows;
};

/// The Level_11 story trigger (namesake of a room trigger elsewhere, hence the namespace).
namespace story {
class GearTriggerMission final : public eng::Component {
 public:
  static constexpr const char* kStory19 = "Dialog_Text/Level_11/story_19";
  static void Describe(eng::Type<GearTriggerMission>& type);

  void ShowStory();

  std::string story19;

 protected:
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  bool isShowWord = false;
};
}  // namespace story

/// A fish water: a grenade into it explodes at once and, unless a fish is in the air, throws one.
class FishWater : public eng::Component {
 public:
  static constexpr double kFlightSeconds = 1;
  /// The flight in the parent's space, from its origin: two control points and the landing.
  static constexpr eng::Vec3 kControl{-58, 66, 0};
  static constexpr eng::Vec3 kLanding{-92.6f, 9.3f, 0};
  static void Describe(eng::Type<FishWater>& type);

  eng::Ref<eng::GameObject> pointA, pointB;  ///< Not read.
  bool flying() const { return isShowed; }

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
  /// The fish to throw; null when there is none.
  virtual eng::GameObject* ShowFishAnim() = 0;
  virtual void Landed() = 0;
  void FlyOver(eng::GameObject& fish);

  bool isShowed = false;
};

class GearBombFishArea final : public FishWater {
 public:
  static void Describe(eng::Type<GearBombFishArea>& type);
  eng::Ref<eng::GameObject> gmFish;  ///< The story fish (GearMissionFish), hidden in the water.

 protected:
  eng::GameObject* ShowFishAnim() override;
  void Landed() override;
};

class GearFishMission final : public FishWater {
 public:
  static void Describe(eng::Type<GearFishMission>& type);
  eng::Ref<eng::GameObject> gmFish;  ///< The side-mission fish (GearSysMissionFish) each throw copies.
  eng::Ref<eng::GameObject> fish;    ///< The last thrown.

 protected:
  eng::GameObject* ShowFishAnim() override;
  void Landed() override;
};

}  // namespace game
