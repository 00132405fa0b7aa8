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
