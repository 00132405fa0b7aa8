// The touch fire button: held, it fires every 0.05 s; a finger dragged down off the press point
// stops the firing for the rest of that press (the swipe that changes guns).
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/pointer_events.h"
#include "ui/hud_interfaces.h"

namespace game {

class UiFireAndChange final : public eng::Component,
                              public eng::ui::IPointerDownHandler,
                              public eng::ui::IDragHandler,
                              public eng::ui::IPointerUpHandler,
                              public IFireGuideWidget {
 public:
  static constexpr double kRepeatSeconds = 0.05;     ///< Game seconds between shots while held.
  static constexpr float kStopDragPixels = 10;       ///< Down this far from the press: stop firing.
  static constexpr float kKeepStopPixels = 80;       ///< Released this far below: the stop stays.
  static constexpr eng::Vec3 kRestPosition{464, -222, 0};  ///< Local position RemusePosition restores.
  static constexpr int kNoGuide = 0, kFireGuide = 1, kChangeGunGuide = 2;

  static void Describe(eng::Type<UiFireAndChange>& type);

  void OnPointerDown(const eng::ui::PointerEvent& e) override;
  void OnDrag(const eng::ui::PointerEvent& e) override;
  void OnPointerUp(const eng::ui::PointerEvent& e) override;

  /// Puts the button back where the layout had it.
  void RemusePosition();
  /// One shot (for a layout binding; the widget's own presses never call it).
  void OnPointerClick();

  int GuideFire() const override { return guideFire; }
  void SetGuideFire(int guide) { guideFire = guide; }
  bool held() const { return isDown; }
  bool stopped() const { return changeGun; }

 protected:
  void OnDisable() override;

 private:
  eng::Routine Repeat();
  void PublishFire();

  bool isDown = false;
  eng::Vec2 firstPos{0, 0};   ///< Window pixels at the press.
  eng::Vec2 secondPos{0, 0};  ///< Window pixels at the last drag or the release.
  bool changeGun = false;     ///< Set by a downward drag: no more shots this press.
  int guideFire = kNoGuide;   ///< Which tutorial guide the button is part of.
  double startPointDownTime = 0;  ///< Game seconds at the press.
  eng::Ref<eng::GameObject> btnFire;
  eng::RoutineHandle repeat_;
};

}  // namespace game
