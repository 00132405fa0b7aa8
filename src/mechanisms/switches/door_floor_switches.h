// The pan-form switches that show a door, a floor or a block: held, each pans the camera to its
// mechanism, works it, waits 2 s and pans back; none is used twice. With them the two shuttle
// floors, one started by a switch (and showing a wall while it moves), one running from the start.
// The laser switch is the one used again: its push-box panel comes first, and only a solved
// puzzle shows its block.
#pragma once

#include "engine/core/math.h"
#include "mechanisms/switches/switch_sequence.h"

#include <string>

namespace game {

class GearLaserOnOff;
class TrapElectircFoor;
class TrapLasers;

/// The pan form's shared run: HUD hidden, a 1.5 s pan to the mechanism, its act (which ends by
/// calling Shown), 2 s in view, HUD shown, a 1 s pan back to the character, the game resumed.
class PanSwitch : public SwitchSequence {
 public:
  static constexpr double kPanSeconds = 1.5;
  static constexpr double kMoveSeconds = 1;   ///< Of a door's or a block's move.
  static constexpr double kShowSeconds = 2;   ///< The worked mechanism stays in view.
  static constexpr double kBackSeconds = 1;

 protected:
  void Show(const eng::Ref<eng::GameObject>& mechanism, Step act);
  /// The act is over: 2 s in view, then back.
  void Shown();
  /// Just before the pan back, with the HUD shown again.
  virtual void BeforeBack() {}
  /// The camera is back and the game resumed.
  virtual void AfterBack() {}
  /// A linear move of `o`'s local y to `y`, then Shown.
  void MoveLocalYThenShow(eng::GameObject& o, float y);
  /// A linear move of `o` to the world position `to` over `seconds`, then Shown.
  void MoveThenShow(eng::GameObject& o, eng::Vec3 to, double seconds);
};

/// Raises a door that is down or lowers one that is up; shows `enemyDoor` before the pan back.
class AutoDoorOnOff final : public PanSwitch {
 public:
  static void Describe(eng::Type<AutoDoorOnOff>& type);

  eng::Ref<eng::GameObject> door;
  float doorUpPosY = 0, doorDownPosY = 0;  ///< The door's local y up and down.
  bool isUp = false;
  eng::Ref<eng::GameObject> enemyDoor;    ///< May be empty.
  eng::Ref<eng::GameObject> camerTarget;  ///< Not read.

 protected:
  void OnStart() override;
  void OpenGear() override;
  void BeforeBack() override;
};

/// Starts its target's shuttle floor once the camera is there.
class AutoMoveFloorOnOff final : public PanSwitch {
 public:
  static void Describe(eng::Type<AutoMoveFloorOnOff>& type);

  eng::Ref<eng::GameObject> target;       ///< Carries an AutoMoveGround.
  eng::Ref<eng::GameObject> camerTarget;  ///< Not read.

 protected:
  void OnStart() override;
  void OpenGear() override;
};

/// Worked by the pet dog: slides `target` to `endPos` over 2 s at once (no 0.5 s wait) and gives
/// the camera back to the dog.
class GearDogYearOnOff final : public PanSwitch {
 public:
  static constexpr double kSlideSeconds = 2;
  static void Describe(eng::Type<GearDogYearOnOff>& type);

  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::GameObject> endPos;

 protected:
  void OpenGear() override;
  double FirstStepSeconds() const override { return 0; }
  eng::GameObject* ControlledCharacter() const override;
};

/// What the laser switch asks of the push-box panel it makes (the puzzles folder builds it): to
/// know its host. Solved, the panel calls `OpenPuzzle`; given up, `PuzzleGivenUp`; either way it
/// closes itself and resumes the game.
class ILaserPuzzlePanel {
 public:
  virtual ~ILaserPuzzlePanel() = default;
  virtual void LinkLaserSwitch(GearLaserOnOff& host) = 0;
};

/// Starts its spark run at once. Held, it stops the game and opens the push-box panel made from
/// the template named `puzzlePanel`; solved, it pans to `target`, slides it to `posEnd` in 1 s,
/// shows it 2 s and pans back, then hides the spark run and starts the laser trap's passes.
class GearLaserOnOff final : public PanSwitch {
 public:
  static constexpr const char* kPanelTemplate = "PushBoxPanel";
  static void Describe(eng::Type<GearLaserOnOff>& type);

  /// The puzzle is solved: the camera sequence runs.
  void OpenPuzzle();
  /// The puzzle was given up: the switch and its control can be used again.
  void PuzzleGivenUp();

  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::GameObject> posEnd;
  eng::Ref<eng::GameObject> posStart;  ///< Not read.
  eng::Ref<TrapElectircFoor> tef;
  eng::Ref<TrapLasers> tl;
  /// By name, not checked at load: the panel's template may be missing, which the switch reports
  /// when it is held.
  std::string puzzlePanel = kPanelTemplate;
  eng::Ref<eng::GameObject> pp;  ///< The panel made from it.

 protected:
  void OnStart() override;
  void OpenGear() override;
  double FirstStepSeconds() const override { return 0; }
  void AfterBack() override;

 private:
  bool solved_ = false;
};

/// A floor that shuttles between the local positions `posA` and `posB`, `moveTime` a leg and
/// `delayTime` at each end, for the rest of the scene. `playerWall` (if set) shows while it moves.
class AutoMoveGround : public eng::Component {
 public:
  static void Describe(eng::Type<AutoMoveGround>& type);

  void OpenAutoMove() { MoveToA(); }
  void MoveToA();
  void MoveDelayA();
  void MoveToB();
  void MoveDelayB();

  eng::Vec3 posA{}, posB{};
  float moveTime = 2;
  float delayTime = 1;
  eng::Ref<eng::GameObject> playerWall;

 private:
  void Leg(eng::Vec3 to, void (AutoMoveGround::*next)());
  void Rest(void (AutoMoveGround::*next)());
  void ShowWall(bool on);
};

/// The same shuttle without a wall, running from the start.
class AutoMoveFLoor final : public AutoMoveGround {
 public:
  static void Describe(eng::Type<AutoMoveFLoor>& type);

 protected:
  void OnStart() override { MoveToA(); }
};

}  // namespace game
