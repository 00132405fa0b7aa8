// The camera sequence every level switch plays when its hold control opens: the game stands still,
// the HUD goes away, the camera shows the mechanism (a pan, or a cover and uncover of the screen),
// the mechanism acts, the camera comes back to the controlled character with the smoothing of
// play (0.22) and the game goes on. A switch is its steps written with these pieces:
//
//   void OpenGear() override {                      // 0.5 s after the pause
//     HideHud();
//     PanTo(kPanSeconds, *door, [this] { Raise(); });
//   }
//   void Raise() { ...; After(2, [this] { PanBack(kBackSeconds, [this] { Rearm(); }); }); }
#pragma once

#include "engine/core/handle.h"
#include "mechanisms/hold/gear_open_bar.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class CameraFollow;
}  // namespace eng

namespace game {

class SwitchSequence : public eng::Component {
 public:
  using Step = std::function<void()>;
  /// One row of a step table: it acts and calls `next` when the following row is due.
  using Act = std::function<void(Step next)>;
  static constexpr double kFirstStepSeconds = 0.5;  ///< From the pause to the first step.
  /// Covered to uncovered: just short of the 1.5 s after which the effect clears its tiles.
  static constexpr double kCoveredSeconds = 1.4999;
  static constexpr double kUncoverSeconds = 1.5;  ///< From the uncover to the act.
  static constexpr const char* kHudName = "MainUI";
  static constexpr double kSmoothAfterSeconds = 0.1;  ///< From the uncover home to the smoothing.

  static void Describe(eng::Type<SwitchSequence>& type);

  eng::Ref<GearOpenBar> openBar;  ///< The switch's control.
  bool isOpened = false;          ///< The sequence is running (or, for one-use switches, has run).
  float needTime = 3;             ///< Seconds its mechanism takes; read by the gun chase's lever only.

 protected:
  /// The opening check, every frame: with the control in reach and opened, pause the game and
  /// run OpenGear 0.5 s later.
  void OnUpdate() override;
  /// The first step of the switch's sequence.
  virtual void OpenGear() = 0;
  /// From the pause to OpenGear; a few switches start at once.
  virtual double FirstStepSeconds() const { return kFirstStepSeconds; }

  // --- pieces of a sequence -------------------------------------------------------------------
  /// Runs `step` after `seconds` of game time (it runs through the switch's own pause).
  void After(double seconds, Step step);
  /// Finds the HUD root and hides it; a scene without one is skipped.
  void HideHud();
  void ShowHud();
  /// Pan form: glides the camera to `target` over `seconds`, which it then follows, then `then`.
  void PanTo(double seconds, eng::GameObject& target, Step then);
  /// Pan form: glides the camera to `at` over `seconds` without a new target, then `then`.
  void PanToPoint(double seconds, eng::Vec3 at, Step then);
  /// Pan form's ending: the look-ahead switched on, a pan back to the controlled character, the
  /// smoothing of play, then `then`.
  void PanBack(double seconds, Step then);
  /// Fade form: covers the screen and lets the camera go (smoothing 0); `then` once covered.
  void Cover(Step then);
  /// Fade form: `target` becomes the camera's only target and the screen is uncovered.
  void UncoverAt(eng::GameObject& target);
  /// Fade form: uncovered at `target` (when it is there), and `next` 1.5 s later.
  void LookAt(eng::GameObject* target, Step next);
  /// Fade form's look at a piece: covered, then LookAt 1.4999 s later.
  void CoverAndLook(eng::GameObject* target, Step next);
  /// Runs a step table: each row gets the start of the next as its `next`.
  void RunSteps(std::vector<Act> rows);
  /// Fade form's ending: the camera's targets cleared, the controlled character its only target,
  /// the screen uncovered, the HUD shown and the game resumed; 0.1 s later the smoothing of play,
  /// then `then`.
  void UncoverHome(Step then = {});
  /// The hero or, where the pet dog worked the control, the dog.
  virtual eng::GameObject* ControlledCharacter() const;
  /// Clears the switch and its control, shows the control's bar and resumes the game.
  void Rearm();
  static void RestoreSmoothing(eng::CameraFollow& follow);
  eng::CameraFollow* Follow() const;
  void ResumeGame();

 private:
  void Pan(double seconds, eng::Vec3 at, Step then, eng::GameObject* target);
  eng::Ref<eng::GameObject> mainUI_;  ///< Found when the sequence starts.
};

}  // namespace game
