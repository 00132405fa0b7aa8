// A room door held open: the player holds the use control near it until its bar is full; the
// screen is covered, and 1.4999 s later the room's panel opens over the paused game and the
// screen uncovers. Walking into the door's area at some main-mission steps tells a short dialogue
// first; on some of them the room opens by itself when it ends.
//
//   class GearShopDoor final : public HoldDoor {       // a door is its dialogue rows
//     const std::vector<DoorRow>& Rows() const override;
//   };
//
// A hold that completes during a door dialogue is ignored, and the door is armed again when the
// dialogue's flag clears, so the room can still be held open.
#pragma once

#include "engine/core/tween.h"
#include "engine/physics/collider2d.h"
#include "story/props/base_prop.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class HoldDoor : public BaseProp {
 public:
  static constexpr double kCoverSeconds = 1.4999;  ///< Cover to panel: before the cover's own 1.5 s end.
  static constexpr double kBlinkSeconds = 1;
  static constexpr const char* kPlayerTag = "player";

  /// What follows a door dialogue.
  enum class Then { Over, Open };
  struct DoorRow {
    int missionId;
    std::vector<int> statuses;
    std::string text;                 ///< The Chinese resource.
    std::string HoldDoor::*own;        ///< The scene's Chinese text field; may be null.
    Then then;
    bool guide = false;               ///< The finger guide and the blink start with it.
    std::function<void(HoldDoor&)> before = nullptr;  ///< Runs before the dialogue opens.
    /// Runs when the dialogue ends, in place of `then`.
    std::function<void(HoldDoor&)> end = nullptr;
  };
  template <class Door>
  static std::string HoldDoor::*Own(std::string Door::*field) {
    return static_cast<std::string HoldDoor::*>(field);
  }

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

  eng::Ref<eng::GameObject> tipFinger, tipFIngerPc;
  eng::TemplatePath shopRoomPanel;

 protected:
  virtual const std::vector<DoorRow>& Rows() const = 0;
  void OnUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void SetShowWord(bool on);

  bool isShowWord = false;

 private:
  void StartBlink();
  bool heldDuringWord_ = false;
  eng::Tween blink_;
};

}  // namespace game
