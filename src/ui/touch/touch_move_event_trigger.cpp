// Lifted far enough below the press point: raise.
#include "ui/touch/touch_move_event_trigger.h"

namespace game {

void TouchMoveEventTrigger::Describe(eng::Type<TouchMoveEventTrigger>& type) {
  type.Implements<eng::ui::IPointerDownHandler, eng::ui::IPointerUpHandler, eng::ui::IPointerExitHandler>();
  type.Field("m_movePress", &TouchMoveEventTrigger::m_movePress).Field("offsetY", &TouchMoveEventTrigger::offsetY);
}

void TouchMoveEventTrigger::OnPointerDown(const eng::ui::PointerEvent& e) {
  isPointDown = true;
  firstPos = e.position;
}

void TouchMoveEventTrigger::OnPointerUp(const eng::ui::PointerEvent& e) {
  // A swipe usually leaves the button before the finger lifts, so the release does not ask
  // whether the pointer is still down on it.
  isPointDown = false;
  sencondPos = e.position;
  if (firstPos.y - sencondPos.y > offsetY) m_movePress.Invoke();
}

void TouchMoveEventTrigger::OnPointerExit(const eng::ui::PointerEvent&) { isPointDown = false; }

}  // namespace game
