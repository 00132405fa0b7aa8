// The story and mission triggers of the levels: small areas that check the story when the hero
// walks in and then tell a dialogue, move a mission on, remember a return point or send him on
// through a door; and the gun alert, which waits for the hero's first shot instead of an area.
// One family with one table (arming: when it can fire; test: what must hold then; effect):
//
//   TiggerSysMission       every entry            side mission N at 0       completes it (tip)
//   TiggerUpdatePlayerPos  every entry, any body  -                         the scene's return point there
//   AlertSpanwer           the first shot heard   -                         spawners on, 1 s later the alert
//   GearTiggerFactroy      the first entry        main 26 at 0              "factoryReached"; story_37; ammunition
//   GearTiggerSandDoor     entry, re-armed out    main 21 at 0              story_36, then the parent door's route
//   GearTiggerSenLin       the first entry        main 28 at 0              "groveReached"; story_38
//   GearTipColor           entry, story mode      -                         the colour hint, once
//   GearTrapArea           entry, re-armed out    main 7 at 2               story_17; "trapAreaEntered"; missObj shown
//
// A member whose test fails does nothing (a first-entry member has then spent its chance). Mission
// state moves through the mission service only, in memory; the next save point stores it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "services/base_net.h"

#include <string>

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace game {

/// When a member of the family may fire.
enum class TriggerArming {
  EveryEntry,   ///< Every entry of the hero.
  AnyObject,    ///< Every entry of anything.
  FirstEntry,   ///< The hero's first entry in this scene load, whatever the test then says.
  UntilLeft,    ///< An entry while it has not fired; the hero's leaving arms it again.
  OnceInStory,  ///< An entry in story mode while it has not fired.
};

/// The shared rule of the area members: the arming, then the member's test and effect.
class StoryTrigger {
 public:
  static constexpr const char* kPlayerTag = "player";
  virtual ~StoryTrigger() = default;

  virtual TriggerArming Arming() const = 0;
  /// The story state the member needs at this moment.
  virtual bool Test() const { return true; }
  virtual void Effect(eng::GameObject& entering) = 0;

  /// Fired (or, for a first-entry member, entered); the armed flag of the members that keep one.
  bool isShowWord = false;

 protected:
  void Entered(eng::GameObject& entering);
  void Left(eng::GameObject& leaving);
};

/// Whether main mission `id` is the current one and at `status`.
bool AtMain(int id, int status);

class TiggerSysMission final : public eng::Component, public StoryTrigger {
 public:
  static void Describe(eng::Type<TiggerSysMission>& type);
  TriggerArming Arming() const override { return TriggerArming::EveryEntry; }
  bool Test() const override;
  void Effect(eng::GameObject& entering) override;
  void ShowSysMissionTip();

  int sysMissionId = 0;

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
};

class TiggerUpdatePlayerPos final : public eng::Component, public StoryTrigger {
 public:
  static void Describe(eng::Type<TiggerUpdatePlayerPos>& type);
  TriggerArming Arming() const override { return TriggerArming::AnyObject; }
  void Effect(eng::GameObject& entering) override;

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
};

/// The alert of a scene where a shot wakes the enemies: the first `FireAlertEnemy` after it
/// starts shows `posSpnawers` (its spawners start) and, a second later, the alert.
class AlertSpanwer final : public eng::Component {
 public:
  static constexpr const char* kAlertEnglish = "Dialog_Text/Level_6/alert";
  static constexpr double kAlertDelay = 1;
  static void Describe(eng::Type<AlertSpanwer>& type);

  void ChangeSpanwner();
  void ShowAlert();

  eng::Ref<eng::GameObject> posSpnawers;
  std::string alterText = "Dialog_Text/Level_6/alert";  ///< The Chinese alert (Traditional Chinese too).

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool subscribed_ = false;
};

class GearTiggerFactroy final : public eng::Component, public StoryTrigger {
 public:
  static constexpr int kMission = 26;
  static constexpr const char* kStory = "Dialog_Text/Level_11/story_37";
  static constexpr int kNextSide = 50;
  static void Describe(eng::Type<GearTiggerFactroy>& type);
  TriggerArming Arming() const override { return TriggerArming::FirstEntry; }
  bool Test() const override { return AtMain(kMission, 0); }
  void Effect(eng::GameObject& entering) override;
  /// The ammunition the freed hand over, its pop-up, and side mission 50.
  void ShowMissionAward();

  eng::TemplatePath tipLayer;

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
};

/// A dialogue at a scene door (its parent, a GoDoor), then that door's way on: the enemies
/// cleared, the return and continue points by the door's markers, the save, the covered change.
/// The scene left is not counted as passed.
class GearTiggerSandDoor final : public BaseNet, public StoryTrigger {
 public:
  static constexpr int kMission = 21;
  static constexpr const char* kStory = "Dialog_Text/Level_11/story_36";
  static void Describe(eng::Type<GearTiggerSandDoor>& type);
  TriggerArming Arming() const override { return TriggerArming::UntilLeft; }
  bool Test() const override { return AtMain(kMission, 0); }
  void Effect(eng::GameObject& entering) override;
  void ShowOver();

  std::string tiggerTipText = kStory;

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void UpdateMemeryDataOverCall() override;
};

class GearTiggerSenLin final : public eng::Component, public StoryTrigger {
 public:
  static constexpr int kMission = 28;
  static constexpr const char* kStory = "Dialog_Text/Level_11/story_38";
  static void Describe(eng::Type<GearTiggerSenLin>& type);
  TriggerArming Arming() const override { return TriggerArming::FirstEntry; }
  bool Test() const override { return AtMain(kMission, 0); }
  void Effect(eng::GameObject& entering) override;

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
};

class GearTipColor final : public eng::Component, public StoryTrigger {
 public:
  static constexpr const char* kStory = "Dialog_Text/Level_17/story";
  static void Describe(eng::Type<GearTipColor>& type);
  TriggerArming Arming() const override { return TriggerArming::OnceInStory; }
  void Effect(eng::GameObject& entering) override;

  std::string storyTip = kStory;

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
};

class GearTrapArea final : public eng::Component, public StoryTrigger {
 public:
  static constexpr int kMission = 7, kStatus = 2;
  static constexpr const char* kStory = "Dialog_Text/Level_3/story_17";
  static void Describe(eng::Type<GearTrapArea>& type);
  TriggerArming Arming() const override { return TriggerArming::UntilLeft; }
  bool Test() const override { return AtMain(kMission, kStatus); }
  void Effect(eng::GameObject& entering) override;

  std::string story17 = kStory;
  eng::Ref<eng::GameObject> missObj;

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

}  // namespace game
