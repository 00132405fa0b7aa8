// A room door held open: the player holds the use control near it until its bar is full; the
// screen is covered, and 1.4999 s later the room's panel opens over the paused game and the
// screen uncovers. Walking into the door's area at some main-mission steps tells a short dialogue
// first; on some of them the room opens by itself when it ends. The rows are the door's `rows`
// in its template:
//
//   rows:
//     - {mission: 2, status: [0, 1], say: Dialog_Text/Level_2/story_4, guide: true,
//        end: [{acceptSide: 3}]}
//     - {mission: 5, status: 0, say: Dialog_Text/Level_2/story_25, then: open}
//
// A hold that completes during a door dialogue is ignored, and the door is armed again when the
// dialogue's flag clears, so the room can still be held open.
#pragma once

#include "engine/core/tween.h"
#include "engine/physics/collider2d.h"
#include "rooms/steps/story_steps.h"
#include "story/props/base_prop.h"

#include <string>
#include <vector>

namespace game {

/// What follows a door dialogue: its end shown, the room opened, or nothing (the row's `end`
/// steps go on by themselves).
enum class DoorThen { Over, Open, None };

/// One dialogue row of a door: the first whose spans hold the current main mission is told.
struct DoorRow {
  static void Describe(eng::Type<DoorRow>& type);
  MissionSpan mission, status;
  std::vector<Step> run;  ///< Before the dialogue opens.
  std::string say;        ///< The dialogue's Chinese resource.
  bool guide = false;     ///< The finger guide and the blink start with it.
  std::vector<Step> end;  ///< When it closed, before `then`.
  DoorThen then = DoorThen::Over;
};

class HoldDoor : public BaseProp, public StepHost {
 public:
  static constexpr double kCoverSeconds = 1.4999;  ///< Cover to panel: before the cover's own 1.5 s end.
  static constexpr double kBlinkSeconds = 1;
  static constexpr const char* kPlayerTag = "player";

  static void Describe(eng::Type<HoldDoor>& type);

  void ShowStory();
  virtual void ShowOver();
  void ShowOutScreen();
  void ShowInScreen();
  void PickUpProp() override;
  void PickUpOver() override;
  /// The prop usable again: not opened, the bar's hold cleared and shown.
  void ReArm();
  bool showingWord() const { return isShowWord; }
  bool blinking() const;

  eng::Component& StepComponent() override { return *this; }

  eng::Ref<eng::GameObject> tipFinger, tipFIngerPc;
  eng::TemplatePath shopRoomPanel;
  std::vector<DoorRow> rows;

 protected:
  void OnUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void SetShowWord(bool on);

  bool isShowWord = false;

 private:
  void StartBlink();
  eng::Routine Tell(const DoorRow& row);
  bool heldDuringWord_ = false;
  eng::Tween blink_;
};

}  // namespace game
