// A direction button of the touch pad: raises its move event when a finger goes down on it and
// its stop event when the finger comes up, wherever it is lifted.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"

namespace game {

class UIMove final : public eng::Component, public eng::ui::IPointerDownHandler, public eng::ui::IPointerUpHandler {
 public:
  enum class MoveType { Rihgt = 1, Left = 2, Up = 3, Down = 4 };

  static void Describe(eng::Type<UIMove>& type);

  void OnPointerDown(const eng::ui::PointerEvent& e) override;
  void OnPointerUp(const eng::ui::PointerEvent& e) override;

  bool held() const { return isDown; }

  eng::ui::UiEvent moveEvent;
  eng::ui::UiEvent stopEvent;
  MoveType moveType = MoveType::Rihgt;  ///< The button's direction, for the layout's reader.

 private:
  bool isDown = false;
};

}  // namespace game
