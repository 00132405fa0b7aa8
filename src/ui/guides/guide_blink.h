// The blinking copy a tutorial step lays over a HUD control: it shows and hides its pictures
// every 0.2 s of game time, and takes no touches, so presses reach the control beneath.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

class GuideBlink final : public eng::Component {
 public:
  static constexpr double kBlinkSeconds = 0.2;

  static void Describe(eng::Type<GuideBlink>&) {}

  /// Whether the copy's pictures are shown just now.
  bool shown() const { return shown_; }

 protected:
  // The pictures blink rather than the object, so the blink survives its own hiding and
  // starts again when the HUD is shown after a window.
  void OnEnable() override;

 private:
  eng::Routine Blink();
  void ShowPictures(bool shown);

  bool shown_ = true;
};

}  // namespace game
