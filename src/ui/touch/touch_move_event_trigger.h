// A control that answers a downward swipe: its event is raised when the finger is lifted more
// than offsetY pixels below where it went down (on the fire button: change guns).
#pragma once

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"

namespace game {

class TouchMoveEventTrigger final : public eng::Component,
                                    public eng::ui::IPointerDownHandler,
                                    public eng::ui::IPointerUpHandler,
                                    public eng::ui::IPointerExitHandler {
 public:
  static void Describe(eng::Type<TouchMoveEventTrigger>& type);

  void OnPointerDown(const eng::ui::PointerEvent& e) override;
  void OnPointerUp(const eng::ui::PointerEvent& e) override;
  void OnPointerExit(const eng::ui::PointerEvent& e) override;

  bool held() const { return isPointDown; }

  eng::ui::UiEvent m_movePress;
  float offsetY = 50;  ///< Pixels below the press point.

 private:
  eng::Vec2 firstPos{0, 0}, sencondPos{0, 0};  ///< Window pixels at the press and the release.
  bool isPointDown = false;
};

}  // namespace game
