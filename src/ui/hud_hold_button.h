// A touch control that is held rather than clicked (the direction pad's arrows, the fire
// button): it calls one list of actions when a finger goes down on it and another when it
// comes up.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"

namespace game {

class HudHoldButton final : public eng::Component,
                            public eng::ui::IPointerDownHandler,
                            public eng::ui::IPointerUpHandler {
 public:
  static void Describe(eng::Type<HudHoldButton>& type);

  void OnPointerDown(const eng::ui::PointerEvent& e) override;
  void OnPointerUp(const eng::ui::PointerEvent& e) override;

  eng::ui::UiEvent onDown;
  eng::ui::UiEvent onUp;
};

}  // namespace game
