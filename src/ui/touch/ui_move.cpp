// Press and release of a pad arrow.
#include "ui/touch/ui_move.h"

#include "engine/core/log.h"

namespace game {

void UIMove::Describe(eng::Type<UIMove>& type) {
  type.Implements<eng::ui::IPointerDownHandler, eng::ui::IPointerUpHandler>();
  type.Field("moveEvent", &UIMove::moveEvent)
      .Field("stopEvent", &UIMove::stopEvent)
      .Enum("moveType", &UIMove::moveType,
            {{"Rihgt", MoveType::Rihgt}, {"Left", MoveType::Left}, {"Up", MoveType::Up}, {"Down", MoveType::Down}});
}

void UIMove::OnPointerDown(const eng::ui::PointerEvent&) {
  isDown = true;
  eng::log::Info("isDown");
  // The HUD's move operations only set a held flag, so raising them once on the press is enough.
  moveEvent.Invoke();
}

void UIMove::OnPointerUp(const eng::ui::PointerEvent&) {
  isDown = false;
  stopEvent.Invoke();
}

}  // namespace game
