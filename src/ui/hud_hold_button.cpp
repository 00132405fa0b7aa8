// Calls on press and release.
#include "ui/hud_hold_button.h"

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "services/config_manager.h"

namespace game {

void HudHoldButton::Describe(eng::Type<HudHoldButton>& type) {
  type.Implements<eng::ui::IPointerDownHandler, eng::ui::IPointerUpHandler>();
  type.Field("onDown", &HudHoldButton::onDown).Field("onUp", &HudHoldButton::onUp);
}

void HudHoldButton::OnPointerDown(const eng::ui::PointerEvent&) { onDown.Invoke(); }

void HudHoldButton::OnPointerUp(const eng::ui::PointerEvent&) { onUp.Invoke(); }

void HudHoldButton::OnPointerEnter(const eng::ui::PointerEvent& e) {
  // A press that began on this very control (before a window hid it) is not pressed again.
  if (!e.held || e.press == &gameObject() || enteredBy_ != kNoFinger) return;
  enteredBy_ = e.pointerId;
  onDown.Invoke();
}

void HudHoldButton::OnPointerExit(const eng::ui::PointerEvent& e) {
  if (enteredBy_ != e.pointerId) return;
  enteredBy_ = kNoFinger;
  onUp.Invoke();
}

// Hidden, it lets go without a call: the HUD clears its held flags itself when it hides.
void HudHoldButton::OnDisable() { enteredBy_ = kNoFinger; }

}  // namespace game

namespace game {

void UseKeyClick::OnPointerDown(const eng::ui::PointerEvent&) {
  ConfigManager* config = ConfigManager::Instance();
  if (!config || !config->isPc || held_) return;
  held_ = true;
  world().input().Queue({eng::InputEvent::Type::KeyDown, kUseKey});
}

void UseKeyClick::OnPointerUp(const eng::ui::PointerEvent&) { Release(); }

void UseKeyClick::OnDisable() { Release(); }

void UseKeyClick::Release() {
  if (!held_) return;
  held_ = false;
  world().input().Queue({eng::InputEvent::Type::KeyUp, kUseKey});
}

}  // namespace game
