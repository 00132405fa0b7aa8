// The thirteen kinds of story pickups and crates placed in the levels. Each is the pickup base
// with what follows its grant: plain crates, a crate that keeps a key, a crate that marks one
// mission step, a timed random crate, and the story things (shoe, blood, pig meat, wood, stone
// water, fish, food and water, the bad man) that move the missions and open the story.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/call.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "story/props/base_prop.h"

#include <string>
#include <vector>

namespace game {

/// Any scene: the ammunition crate; its own pop-up.
class GunBulletBox final : public BaseProp {
 public:
  static void Describe(eng::Type<GunBulletBox>& type);
  eng::TemplatePath tipLayer;

 protected:
  void PickUpOver() override;
};

/// A crate of one main-mission step: opened during that step it marks the step's crates taken.
class FixedBox final : public BaseProp {
 public:
  static void Describe(eng::Type<FixedBox>& type);
  int missionId = 0, missionStatus = 0;
  eng::TemplatePath tipLayer;
  int coinNum = 0;  ///< Not read.

 protected:
  void PickUpOver() override;
};

/// A crate that, with `isMemery`, keeps its first item (a key) in the carried-prop store instead.
class BoxProp final : public BaseProp {
 public:
  static void Describe(eng::Type<BoxProp>& type);
  void PickUpProp() override;
  bool isMemery = false;
};

/// The random-box spawner's crate: a random look, a fade-in, and after `exitTime` five blinks
/// and gone.
class TimeRandomBox final : public BaseProp {
 public:
  static constexpr double kFadeInSeconds = 2;
  static constexpr float kBlinkAlpha = 0.5f;
  static constexpr double kBlinkSeconds = 1;
  static constexpr int kBlinks = 5;

  static void Describe(eng::Type<TimeRandomBox>& type);
  float exitTime = 0;                  ///< Seconds before the fade-out; set by the spawner.
  std::vector<eng::PicturePath> sps;   ///< The looks.
  bool destorying = false;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  float startTime = 0;
};

/// Level_1: the shoe of main mission 3, with a blinking arrow over it.
class Shoe final : public BaseProp {
 public:
  static constexpr double kBlinkSeconds = 0.2;
  static constexpr const char* kStory = "Dialog_Text/Level_1/story_8";

  static void Describe(eng::Type<Shoe>& type);
  /// The dialogue closed: side mission 4 done, 5 offered 3 s later.
  void ShowSysMission();

  eng::Ref<eng::GameObject> tipArraw;
  std::string _textAsset = kStory;  ///< The Chinese story.
  /// Made 3 s after the dialogue, with side mission 5: the level's guide on to the door.
  std::vector<eng::Call> onNextMission;

 protected:
  void OnCreate() override;
  void PickUpOver() override;

 private:
  eng::Routine Blink();
};

/// Level_4: the blood of main mission 8, which gives the second key.
class MissionBlood final : public BaseProp {
 public:
  static void Describe(eng::Type<MissionBlood>& type);

  /// Made when the blood's pop-up closes: the level's story save.
  std::vector<eng::Call> onPopUpClosed;

 protected:
  void PickUpOver() override;
};

/// Level_3: the bait of main mission 7.
class PigMeatAndBlood final : public BaseProp {
 public:
  static constexpr const char* kStory = "Dialog_Text/Level_3/story_18";
  static void Describe(eng::Type<PigMeatAndBlood>& type);
  std::string story18 = kStory;

 protected:
  void PickUpOver() override;
};

/// Level_3: the wood of main mission 13.
class WoodProp final : public BaseProp {
 public:
  static constexpr const char* kStory = "Dialog_Text/Level_3/story_木材";
  static void Describe(eng::Type<WoodProp>& type);
  std::string story = kStory;

 protected:
  void PickUpOver() override;
};

/// Level_11: the stone water of main mission 13.
class StoneWaterProp final : public BaseProp {
 public:
  static constexpr const char* kStory = "Dialog_Text/Level_11/story_石子水";
  static void Describe(eng::Type<StoneWaterProp>& type);
  std::string story = kStory;

 protected:
  void PickUpOver() override;
};

/// The hub's food and water: side mission 2, and the mission-tip triggers go.
class FoodAndWater final : public BaseProp {
 public:
  static void Describe(eng::Type<FoodAndWater>& type);
  eng::Ref<eng::GameObject> tipFinger, tipFingerPc;  ///< Touch and desktop hints.

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void PickUpOver() override;

 private:
  void ShowHint();
};

/// Level_11: the fish of main mission 7.
class GearMissionFish final : public BaseProp {
 public:
  static constexpr const char* kStory = "Dialog_Text/Level_11/story_20";
  static void Describe(eng::Type<GearMissionFish>& type);
  /// The dialogue closed: side mission 12 done, 17 offered 3 s later.
  void ShowOver();
  std::string story20 = kStory;
  eng::PicturePath flySp;    ///< Not read.
  eng::PicturePath groundSp;  ///< Shown once landed (the fishing area sets it).

 protected:
  void PickUpOver() override;
};

/// Level_11: the fish of side mission 45, counted up to two, then a story.
class GearSysMissionFish final : public BaseProp {
 public:
  static constexpr const char* kStory = "Dialog_Text/Level_11/story_39";
  static void Describe(eng::Type<GearSysMissionFish>& type);
  eng::PicturePath flySp, groundSp;

 protected:
  void PickUpOver() override;
};

/// The bad man: his own reach test; walking up to him at main mission 12, step 1, moves the
/// story to main mission 13.
class BadMan final : public BaseProp {
 public:
  static void Describe(eng::Type<BadMan>& type);
  bool CheckReachOpenArea();
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  eng::TemplatePath tipLayer;  ///< Not read.

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ShowStory();
  bool isShowWord = false;
  int awardId = 0;
  eng::Ref<eng::Animator> animator;
};

}  // namespace game
