// A control that repeats while held: it raises its event at the press and then each time its
// interval has passed, until the finger lifts or leaves it.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"

namespace game {

class RepeatPressEventTrigger final : public eng::Component,
                                      public eng::ui::IPointerDownHandler,
                                      public eng::ui::IPointerUpHandler,
                                      public eng::ui::IPointerExitHandler {
 public:
  static void Describe(eng::Type<RepeatPressEventTrigger>& type);

  void OnPointerDown(const eng::ui::PointerEvent& e) override;
  void OnPointerUp(const eng::ui::PointerEvent& e) override;
  void OnPointerExit(const eng::ui::PointerEvent& e) override;

  bool held() const { return isPointDown; }

  float interval = 0.1f;  ///< Game seconds between raises while held.
  eng::ui::UiEvent m_OnLongpress;

 protected:
  void OnUpdate() override;
  void OnDisable() override { isPointDown = false; }

 private:
  void Raise();

  bool isPointDown = false;
  double lastInvokeTime = 0;  ///< Game seconds at the last raise.
};

}  // namespace game
