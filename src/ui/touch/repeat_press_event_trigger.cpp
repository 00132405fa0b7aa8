// Raise, then raise again every interval while held.
#include "ui/touch/repeat_press_event_trigger.h"

#include "engine/core/world.h"

namespace game {

// Pointer events only switch a held flag and, on the press, raise once; the frame update then
// raises again whenever the flag is set and more than the interval has passed.
void RepeatPressEventTrigger::Describe(eng::Type<RepeatPressEventTrigger>& type) {
  type.Implements<eng::ui::IPointerDownHandler, eng::ui::IPointerUpHandler, eng::ui::IPointerExitHandler>();
  type.Field("interval", &RepeatPressEventTrigger::interval).Field("m_OnLongpress", &RepeatPressEventTrigger::m_OnLongpress);
}

void RepeatPressEventTrigger::OnPointerDown(const eng::ui::PointerEvent&) {
  isPointDown = true;
  Raise();
}

void RepeatPressEventTrigger::OnPointerUp(const eng::ui::PointerEvent&) { isPointDown = false; }

void RepeatPressEventTrigger::OnPointerExit(const eng::ui::PointerEvent&) { isPointDown = false; }

void RepeatPressEventTrigger::OnUpdate() {
  if (isPointDown && world().time().time - lastInvokeTime > interval) Raise();
}

void RepeatPressEventTrigger::Raise() {
  // Stamped at frame time, so a slow frame raises once: with an interval of 0.1, a 0.3 s frame
  // gives one raise, not three.
  lastInvokeTime = world().time().time;
  m_OnLongpress.Invoke();
}

}  // namespace game
