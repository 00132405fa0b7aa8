// The stone puzzle door of the Level_2 hub: a level exit whose trigger stays off until the wheel
// panel is solved. The door is closed while main mission 2 has not reached status 4 (and the
// current main mission is below 3); at status 3 the key E (desktop) or its button (touch), in
// reach, opens the wheel panel. The solved panel publishes PuzzleDoorEvent: the stone rises, the
// exit opens, main mission 2 goes to 4 and mission 3 becomes current.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "mechanisms/exits/go_door.h"
#include "puzzles/panels/puzzle_panel.h"
#include "shop/entrances/shop_puzzle_door.h"
#include "story/triggers/story_triggers.h"

#include <array>

namespace game {

class PuzzleDoor final : public GoDoor, public IPuzzleTipDoor, public IShopPuzzleDoor {
 public:
  static constexpr int kMission = 2;
  static constexpr int kPuzzleStatus = 3, kOpenStatus = 4;
  static constexpr float kReach = 50;        ///< Units right of the door along its foot.
  static constexpr double kPulseSeconds = 1;  ///< One way of the stone's hint pulse.
  static constexpr float kRise = 60;          ///< Units the stone rises.
  static constexpr double kRiseSeconds = 1.5;
  static void Describe(eng::Type<PuzzleDoor>& type);

  /// Closed or open by the save: called at start.
  void SetDoorStatus();
  /// The player stands in reach: a collider of the layer "player" on the segment (x, y)–(x + 50, y).
  bool CheckReachOpenArea();
  /// Desktop: the key E in reach.
  virtual void PcCheck();
  /// Touch: the press of `puzzleBtn`.
  void OpenPuzzlePanel();
  /// The stone's hint pulse (the stone-door trigger calls it after its dialogue).
  void ShopTipDoor() override;
  /// PuzzleDoorEvent: the stone rises and the door opens.
  void OpenDoor();
  eng::GameObject* PuzzleButtonObject() override { return puzzleBtn.get(); }
  bool closed() const;

  eng::Ref<eng::GameObject> puzzleBtn;
  eng::TemplatePath puzzlePanel;
  eng::Ref<eng::GameObject> pp;
  eng::Ref<eng::GameObject> goDoorSp;  ///< The stone's picture object.
  eng::PicturePath rightSp;            ///< The stone's picture once solved.
  eng::Ref<eng::GameObject> fingerTip, fingerTipPc;
  eng::Ref<eng::AudioSource> openStoneSound;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void TryOpenPanel();
  void ResetDoorStatus();
  void SetTrigger(bool on);
  bool subscribed_ = false;
};

/// The wheel panel: wheels 1, 2, 2, 3, 4, 4 in the six rings; solved, the rings turn, three lamps
/// light and the door is told.
class PuzzleDoorPanel final : public PuzzlePanel {
 public:
  static constexpr int kWanted[] = {1, 2, 2, 3, 4, 4};
  static constexpr double kTurnSeconds = 5;
  static constexpr double kLampSeconds[] = {1, 2, 4};
  static void Describe(eng::Type<PuzzleDoorPanel>& type);

  void CheckCorrect();
  /// The back button.
  void StopPuzzleDoor();

  eng::Ref<eng::GameObject> continer1, continer2_0, continer2_1, continer3, continer4_0, continer4_1;
  eng::Ref<eng::GameObject> fixedImg;
  std::vector<eng::Ref<eng::ui::Image>> srs;  ///< The three lamps.
  eng::PicturePath lightRedSp, lightBlueSp;
  eng::Ref<eng::AudioSource> startRateSound, btnSound;

 protected:
  void OnEnable() override;
  void OnUpdate() override { CheckCorrect(); }

 private:
  std::array<eng::GameObject*, 6> Slots() const;
  void SolveAnimation();
  void OpenPuzzleDoor();
};

}  // namespace game
