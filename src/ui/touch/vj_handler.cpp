// Finger position on the base to a direction and a knob offset.
#include "ui/touch/vj_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <glm/geometric.hpp>

namespace game {
namespace {
// Turns a finger's place on the base into a direction and a knob offset. OnCreate finds the two
// images by child order; presses and drags share Point, and a release sets direction and knob back
// to zero. Without a base a touch changes nothing, and without a knob only the direction changes.
constexpr int kBaseChild = 0, kKnobChild = 1;
eng::ui::Image* ChildImage(eng::GameObject& o, int index) {
  if (static_cast<int>(o.children().size()) <= index) return nullptr;
  return o.children()[static_cast<size_t>(index)]->GetComponent<eng::ui::Image>();
}
}  // namespace

void VJHandler::OnCreate() {
  jsContainer = ChildImage(gameObject(), kBaseChild);
  joystick = ChildImage(gameObject(), kKnobChild);
  InputDirection = {0, 0, 0};
}

void VJHandler::Point(const eng::ui::PointerEvent& e) {
  if (!jsContainer) return;
  auto* base = jsContainer->gameObject().GetComponent<eng::ui::RectTransform>();
  eng::Vec2 local;
  if (!base || !world().Service<eng::ui::UiSystem>().ScreenPointToLocal(*base, e.position, local)) return;
  const eng::Vec2 size = base->rect().size();
  if (size.x <= 0 || size.y <= 0) return;
  const eng::Vec2 pivot = base->pivot();
  const eng::Vec2 part = local / size;
  // Each axis ends up from -1 to 1: at pivot 1 a part of -0.25 gives 0.5, and otherwise a part of
  // 0.75 gives 0.5.
  eng::Vec2 direction{pivot.x == 1 ? 2 * part.x + 1 : 2 * part.x - 1, pivot.y == 1 ? 2 * part.y + 1 : 2 * part.y - 1};
  // A corner (1, 1) is cut to about (0.71, 0.71), while shorter directions keep their length, so a
  // half push stays half.
  if (glm::length(direction) > 1) direction = glm::normalize(direction);
  InputDirection = {direction, 0};
  if (joystick)
    if (auto* knob = joystick->gameObject().GetComponent<eng::ui::RectTransform>())
      knob->SetAnchoredPosition(direction * size / kKnobTravel);
}

void VJHandler::OnPointerUp(const eng::ui::PointerEvent&) {
  InputDirection = {0, 0, 0};
  if (joystick)
    if (auto* knob = joystick->gameObject().GetComponent<eng::ui::RectTransform>()) knob->SetAnchoredPosition({0, 0});
}

}  // namespace game
