// The colour-ring panel behind the laser-door switch: six rings in two groups of three, each
// turned by a swipe across it one step of 51 degrees (some rings drag a partner along) and then
// snapped onto its group's dial. All six on their targets: the centre lights, the laser door is
// marked passed for this run of the game, the panel shrinks away and the door opens. Angles are
// degrees, anticlockwise, about the view axis.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"
#include "puzzles/panels/puzzle_panel.h"

#include <array>

namespace game {

class GearColorPanel final : public PuzzlePanel {
 public:
  static constexpr float kStep = 51;
  static constexpr float kLeftStart = 257, kRightStart = 283;
  static constexpr float kTolerance = 5;      ///< Either way of a target, inclusive.
  static constexpr double kSolvedDelay = 1;   ///< From the solve to the shrink.
  /// Rings 1 to 6.
  static constexpr std::array<float, 6> kTargets{205, 52, 103, 128, 77, 231};
  static void Describe(eng::Type<GearColorPanel>& type);

  /// Ring `num` (and its partner) one step: `type` 1 clockwise (-51), any other anticlockwise.
  /// Ignored once solved; otherwise the solved test follows, even when no ring turned.
  void RotationCirle(int num, int type);
  /// Snaps a ring of rings 1 to 3, or of rings 4 to 6, onto its group's dial.
  void CorrectLeftDegree(eng::GameObject& ring);
  void CorrectRightDegree(eng::GameObject& ring);
  /// Every ring within 5 degrees of its target; sets `isOpened` when so.
  bool CheckIsOpened();
  /// The solved sequence: the door marked passed, the shrink, then the close.
  void OpenOtherGear();
  /// Solved: the laser door opens; otherwise the switch is armed again. The game resumes and the
  /// panel goes at once. Runs once.
  void ClosePanel();
  void GoBack() { ClosePanel(); }
  /// Ring `num`'s angle, for tests and the widgets.
  float Angle(int num) const;

  eng::Ref<eng::GameObject> circle1, circle2, circle3, circle4, circle5, circle6;
  eng::Ref<eng::GameObject> middle;
  eng::Ref<eng::AudioSource> turnSound;  ///< Played when a swipe turns a ring.
  bool isOpened = false;

 protected:
  void OnStart() override;

 private:
  eng::GameObject* Ring(int num) const;
  /// True when ring `num` is there to turn.
  bool Turn(int num, float by);
  void MarkPassed();
  bool closed_ = false;
};

/// The swipe on one ring: where the pointer went down and came up decides the way it turns.
class UITouchMove final : public eng::Component,
                          public eng::ui::IPointerDownHandler,
                          public eng::ui::IPointerUpHandler {
 public:
  static constexpr float kHitAlpha = 0.1f;  ///< Fainter parts of the ring let touches through.
  static void Describe(eng::Type<UITouchMove>& type);

  void OnPointerDown(const eng::ui::PointerEvent& e) override;
  void OnPointerUp(const eng::ui::PointerEvent& e) override;
  /// The turn a swipe from `firstPos` to a release at `secondPos` asks for, with the ring's
  /// pivot at `centreY` (all in window pixels): 1 clockwise, -1 anticlockwise, 0 none.
  static int SwipeType(eng::Vec2 firstPos, eng::Vec2 secondPos, float centreY);

  int num = 1;  ///< The ring it turns, 1 to 6.
  eng::Vec2 firstPos{0, 0}, secondPos{0, 0};

 protected:
  void OnStart() override;
};

}  // namespace game
