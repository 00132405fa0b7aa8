// The puzzle hosts: switches in a level that open a puzzle panel from their hold control. Every
// host shares the arming loop (the control shown while the hero is in reach; a completed hold
// pauses the game and makes the panel), the panel's making and the re-arm a panel asks for when
// it is left unsolved. Linked hosts hand their panel themselves and run their effect on the level
// when the panel calls back; the four unlinked ones only open their panel, which acts on the
// level and finds its host by class. The camera pieces are those of every switch
// (mechanisms/switches/switch_sequence.h).
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/render/picture.h"
#include "mechanisms/switches/switch_sequence.h"

namespace game {

class PuzzleHost : public SwitchSequence {
 public:
  static void Describe(eng::Type<PuzzleHost>& type);

  /// The re-arm, as one step: the host and its control cleared and the control's bar shown.
  /// The panel resumes the game itself when it has closed.
  void ReArm();
  /// The host `spent` (or armed), its control cleared and its bar hidden: the bomb panels' step
  /// on the trap and defuse switches.
  void HideControl(bool spent);
  /// Armed, open or spent, for tests and panels.
  bool isOpen() const { return isOpened && pp; }

  /// A linked panel is solved: the host's own callback (OpenPuzzle, OpenGear or OpenWater).
  virtual void PanelSolved() {}

  eng::TemplatePath puzzlePanel;  ///< The panel's template.
  eng::Ref<eng::GameObject> pp;   ///< The panel made from it; the panel destroys itself.

 protected:
  /// The arming loop, every frame.
  void OnUpdate() override;
  /// Pause, make the panel from `puzzlePanel`, link it (linked hosts), show it.
  virtual void OpenPanel();
  /// Whether the host hands its panel a link to itself.
  virtual bool Linked() const { return true; }
  /// Makes `panel`, stores it in `pp` and, for a linked host, gives it this host.
  eng::GameObject* MakePanel(const eng::TemplatePath& panel);
  void OpenGear() override {}
  /// The stone form of the pan: the camera to `stone` over `cameraSeconds`, `atStone`, the stone's
  /// local height to `endPosY` in 1 s, `lifted`, the camera back to the hero, the game resumed,
  /// then `back`.
  void LiftStone(eng::GameObject* stone, float endPosY, float cameraSeconds, Step atStone, Step lifted, Step back);
  static constexpr double kStoneLiftSeconds = 1;
};

/// The hosts whose panels open a gate of the level's five-floor lift: a fade to the lift, its
/// down button blinking, a fade back to the hero with the gate of `floor` open.
class LiftGateHost : public PuzzleHost {
 public:
  static constexpr double kBlinkSeconds = 0.2;
  static void Describe(eng::Type<LiftGateHost>& type);

  /// The panel's solved callback: the fade sequence.
  void OpenPuzzle();
  void PanelSolved() override { OpenPuzzle(); }

  int floor = 1;                   ///< The gate it opens, 1 to 5; another value opens none.
  eng::Ref<eng::GameObject> lift;  ///< Carries the GearTriggerLift.

 protected:
  /// The down button's blink, then `then`.
  virtual void Blink(std::function<void()> then) = 0;
  void OpenOver();
};

/// The number-link host: its blink halves the button's alpha and back.
class NumberLinkOnOff final : public LiftGateHost {
 public:
  static constexpr float kBlinkAlpha = 0.5f;
  static void Describe(eng::Type<NumberLinkOnOff>& type);

 protected:
  void Blink(std::function<void()> then) override;
};

/// The year host: its blink whitens the button and back.
class GearYearOnOff final : public LiftGateHost {
 public:
  static void Describe(eng::Type<GearYearOnOff>& type);

 protected:
  void Blink(std::function<void()> then) override;
};

/// The push-box host: its ground starts shuttling.
class PushBoxOnOff final : public PuzzleHost {
 public:
  static constexpr double kPanSeconds = 1.5, kShownSeconds = 2, kBackSeconds = 1;
  static void Describe(eng::Type<PushBoxOnOff>& type);

  void OpenPuzzle();
  void PanelSolved() override { OpenPuzzle(); }
  eng::Ref<eng::GameObject> target;  ///< Carries the AutoMoveGround.
};

/// The picture host: the water rises, the stone lifts and may then be slid away.
class GearDivineOnOff final : public PuzzleHost {
 public:
  static void Describe(eng::Type<GearDivineOnOff>& type);

  void OpenPuzzle();
  void PanelSolved() override { OpenPuzzle(); }
  eng::Ref<eng::GameObject> tagetStone;  ///< Carries the GearWaterStone.
  eng::Ref<eng::GameObject> tagetWater;  ///< Carries the GearBadWater.
  float endPosY = 0;                     ///< The stone's local height once lifted.
  float moveCameraTime = 1;
};

/// The block host: the stone lifts; side mission 42 is done.
class GearStoneOnOff final : public PuzzleHost {
 public:
  static constexpr int kSideMission = 42;
  static void Describe(eng::Type<GearStoneOnOff>& type);

  /// The panel's solved callback (also `OpenStone`, for a control bound in the scene).
  void OpenGear() override;
  void OpenStone() { OpenGear(); }
  void PanelSolved() override { OpenGear(); }
  eng::Ref<eng::GameObject> tagetStone;
  float endPosY = 0;
  float moveCameraTime = 3;
};

/// The temperature host: its water area floods.
class GearWaterOnOff final : public PuzzleHost {
 public:
  static constexpr double kFloodSeconds = 1.5;
  static void Describe(eng::Type<GearWaterOnOff>& type);

  void OpenWater() { OpenGear(); }
  void OpenGear() override;
  void PanelSolved() override { OpenWater(); }
  eng::Ref<eng::GameObject> waterPool;  ///< Carries the GearWaterArea.
  float moveCameraTime = 1;
};

/// The hosts that give their panel nothing: the panel acts and finds them by class.
class UnlinkedHost : public PuzzleHost {
 protected:
  bool Linked() const override { return false; }
};

/// The colour-ring host: once the ring was solved in this run, the laser door opens at once.
class GearLaserDoorOnOff final : public UnlinkedHost {
 public:
  static void Describe(eng::Type<GearLaserDoorOnOff>& type);

 protected:
  void OpenPanel() override;
};

/// The lights-out host: its sprite shows `offSp` until its panel marks it solved.
class GearElectricBrake final : public UnlinkedHost {
 public:
  static void Describe(eng::Type<GearElectricBrake>& type);
  /// The switch's picture: on once solved, off while armed.
  void ShowOn(bool on);

  eng::PicturePath onSp, offSp;

 protected:
  void OnStart() override;
};

/// The wire-cutting host.
class GearBombOnOff final : public UnlinkedHost {
 public:
  static void Describe(eng::Type<GearBombOnOff>& type);
  eng::TemplatePath gearBombPanelPreab;
  eng::Ref<eng::GameObject> gbpp;

 protected:
  void OpenPanel() override;
};

/// The time-trap host.
class GearTimeTrapOnOff final : public UnlinkedHost {
 public:
  static void Describe(eng::Type<GearTimeTrapOnOff>& type);
  eng::TemplatePath gearTimeTrapPanelPreab;
  eng::Ref<eng::GameObject> gttpl;

 protected:
  void OpenPanel() override;
};

}  // namespace game
