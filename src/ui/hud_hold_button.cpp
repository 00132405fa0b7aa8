// Calls on press and release.
#include "ui/hud_hold_button.h"

namespace game {

void HudHoldButton::Describe(eng::Type<HudHoldButton>& type) {
  type.Implements<eng::ui::IPointerDownHandler, eng::ui::IPointerUpHandler>();
  type.Field("onDown", &HudHoldButton::onDown).Field("onUp", &HudHoldButton::onUp);
}

void HudHoldButton::OnPointerDown(const eng::ui::PointerEvent&) { onDown.Invoke(); }

void HudHoldButton::OnPointerUp(const eng::ui::PointerEvent&) { onUp.Invoke(); }

}  // namespace game
