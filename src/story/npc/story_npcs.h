// The story's people who talk through the dialogue box and walk a few scripted steps: a plain
// talker, the cut-scene figure of the Level_2 script, the forest black market's men (the first
// man, his boss "BlackMan", the man who hands over side mission 41) and the wanderer of Level_11
// who rewards the hero once.
#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"

#include <functional>
#include <string>

namespace eng {
class Collider;
}

namespace game {

/// A plain talker: a click on him, or any new first touch, opens his text while no dialogue shows.
class NPC final : public eng::Component {
 public:
  static void Describe(eng::Type<NPC>& type);
  std::string _textAsset;  ///< The story resource (the Chinese one; the language picks).

 protected:
  void OnUpdate() override;
};

/// The walking story people: facing by flipping the picture, the "move" flag, linear walks.
class NPCBase : public eng::Component {
 public:
  static constexpr const char* kMoveFlag = "move";
  static void Describe(eng::Type<NPCBase>& type);

  std::string npcName;  ///< Scene data; read by nothing.

 protected:
  /// Flips the picture when `x` lies to the right.
  void Face(float x);
  void SetMove(bool moving);
  /// A linear walk of the world position to (`x`, own height) in `seconds`, then `then`.
  void WalkTo(float x, double seconds, std::function<void()> then);
  eng::Animator* Anim();
  eng::SpriteRenderer* Sprite();

  eng::Ref<eng::Animator> animator;
};

/// A cut-scene figure that the Level_2 script tweens about: it only changes its pose.
class StoryPlayer final : public eng::Component {
 public:
  static void Describe(eng::Type<StoryPlayer>& type);

  void Run(int moveVector, float dTime, std::function<void()> callBack);
  void Walk(int moveVector, float dTime, std::function<void()> callBack);
  void WalkOver();

  eng::Ref<eng::Animator> anim;
  std::function<void()> animAction;  ///< Not used.
  eng::Ref<eng::SpriteRenderer> sp;
  int moveVector = 1;                ///< 1 flips the picture.
  eng::Ref<eng::AudioSource> breathSound;

 protected:
  void OnStart() override;

 private:
  void Pose(bool walk, bool run, bool breath);
};

class BlackNpc1 final : public NPCBase {
 public:
  static constexpr const char* kStory9 = "Dialog_Text/Level_3/story_9";
  static constexpr const char* kStory15 = "Dialog_Text/Level_3/story_15";
  static constexpr const char* kBossName = "BlackMan";
  static void Describe(eng::Type<BlackNpc1>& type);

  void MoveMissionPos();
  void ShowMissDialog();
  void CallOver();
  void ClickNpc();
  void ShowOver();

  std::string missionText, story15;
  eng::PicturePath standSp;  ///< Not used.
  eng::Vec3 missionPos{-306, -30, 0};
  bool isShowWord = false;

 protected:
  void OnStart() override;
};

class BlackBoss final : public NPCBase {
 public:
  static constexpr const char* kStory10 = "Dialog_Text/Level_3/story_10";
  static constexpr float kWalkOff = 200;
  static constexpr float kFacingReach = 500;
  static constexpr int kMarketSideMission = 7;
  static void Describe(eng::Type<BlackBoss>& type);

  void MoveMissionPos();
  void ShowMissDialog();
  void CallOver();
  void ShowMissOver();

  std::string missionText;
  eng::TemplatePath tipLayer;  ///< Not used.
  eng::Vec3 missionPos{-306, -30, 0};

 protected:
  void OnStart() override;
};

class BlackMissionNpc final : public NPCBase {
 public:
  static constexpr const char* kStory35 = "Dialog_Text/Level_3/story_35";
  static constexpr int kHandedMission = 41, kNextMission = 42;
  static constexpr double kWalkSeconds = 3, kNextMissionSeconds = 3, kGoneSeconds = 4;
  static constexpr float kWalkOff = 200;
  static void Describe(eng::Type<BlackMissionNpc>& type);

  void ShowOver();
  void MoveOver();
  void ShowNextSysMission();

  std::string story;
  bool isShowWord = false;

 protected:
  void OnStart() override;
  void OnTriggerEnter(eng::Collider& other) override;
};

/// The wanderer of Level_11: during main mission 14 he tells story_35, gives three power cells
/// and walks off for good.
class LuckyNpc final : public NPCBase {
 public:
  static constexpr const char* kStory35 = "Dialog_Text/Level_11/story_35";
  static constexpr int kMission = 14;
  static constexpr int kAwardItem = 162, kAwardCount = 3;
  static constexpr float kWalkOff = 200;
  static constexpr double kWalkSeconds = 2;
  static void Describe(eng::Type<LuckyNpc>& type);

  void ShowStory();
  void ShowAward();
  void MoveToLevave();
  void MoveOver();

  std::string story35;
  eng::TemplatePath tipLayer;
  bool isShowWord = false;

 protected:
  void OnStart() override;
  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
