// The two panels of the bomb level: the time trap, whose button starts the bomb's countdown and
// arms the defuse switch, and the wire-cutting panel behind that switch, where the blue wire
// stops the bomb and the red one races the time to zero and sets it off. Both run in real time
// under the game's pause and reach the countdown through the level that holds it.
#pragma once

#include "engine/core/routine.h"
#include "engine/render/picture.h"
#include "engine/ui/text.h"
#include "puzzles/panels/puzzle_panel.h"

#include <string>

namespace game {

/// The level's bomb countdown, as the panels use it.
class IBombCountdownLevel {
 public:
  virtual ~IBombCountdownLevel() = default;
  /// Whether the countdown runs.
  virtual bool BombTimeRunning() const = 0;
  virtual void StartGearBombTime() = 0;
  /// The time left as the HUD shows it (with its colour markup).
  virtual std::string GetLeftTime() const = 0;
  /// Ends the countdown and removes its HUD text; the time left stays in `BombTotalTime`.
  virtual void StopTimer() = 0;
  /// Seconds left (at the stop, once stopped).
  virtual float BombTotalTime() const = 0;
  /// The explosion sequence.
  virtual void GameOverByTimeLimit() = 0;
};

/// What both panels share: no pop-in, the refresh of the tip with the time left each real
/// second, and the countdown they act on.
class BombPanel : public PuzzlePanel {
 public:
  static constexpr double kRefreshSeconds = 1;
  static void Describe(eng::Type<BombPanel>& type);

  eng::Ref<eng::ui::Text> showTip;
  eng::RoutineHandle showTimeCoroutine;

 protected:
  void OnEnable() override {}  // shown at once
  /// The level's countdown; logs an error naming `what` when the scene has none.
  IBombCountdownLevel* Countdown(const char* what);
  void StartRefresh();

 private:
  eng::Routine Refresh();
};

class GearTimeTrapPanel final : public BombPanel {
 public:
  static void Describe(eng::Type<GearTimeTrapPanel>& type);

  /// The trap button, once: the trap switch spent, the countdown started, the defuse switch armed.
  void ClickBomb();
  /// Back: the trap switch re-armed, the panel shrunk away.
  void ClickBack();
  void ClosePanel();

  eng::Ref<eng::ui::Button> btn_back, btn_bomb;
  bool isStartTime = false;

 protected:
  void OnStart() override;

 private:
  bool closing_ = false;
};

class GearRemoveBombPanel final : public BombPanel {
 public:
  static constexpr double kShearSeconds = 0.2;   ///< From the cut to the closed shears.
  static constexpr double kBlinkSeconds = 0.5;   ///< One blink of the frozen time.
  static constexpr int kBlinks = 5;
  static constexpr double kFastStepSeconds = 0.05;
  static constexpr double kExplodeAfter = 0.3;   ///< From the fast countdown's zero.
  static constexpr double kDestroySeconds = 0.5;
  static void Describe(eng::Type<GearRemoveBombPanel>& type);

  /// "mm:ss" of whole seconds, no markup; below zero reads "00:00".
  static std::string GetStringTime(float fastTatalTime);
  /// How far the fast countdown steps down from `t` seconds.
  static float FastStep(float t);

  void ClickRedLine() { Cut(false); }
  void ClickBlueLine() { Cut(true); }
  /// Only writes its log line: a player who opened the panel must cut a wire.
  void ClickBack();
  void ShowShearAnim(bool isRight);
  void ShowClosedShear();
  void ShowStopTimer();
  void ShowFastTimer();
  /// The defuse switch spent, the game resumed, the panel hidden and gone.
  void ClosePanel();
  bool cut() const { return cut_; }

  eng::Ref<eng::ui::Button> btn_red_line, btn_blue_line;
  eng::Ref<eng::GameObject> shearObj;
  eng::PicturePath shearCloseSp;
  eng::Ref<eng::GameObject> cutSound;
  float fastTatalTime = 0;

 protected:
  void OnStart() override;

 private:
  void Cut(bool blue);
  eng::Routine FastCountdown();
  bool cut_ = false, closed_ = false;
};

}  // namespace game
