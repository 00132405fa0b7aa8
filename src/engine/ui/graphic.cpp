// The shared part of pictures and texts.
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/exact_component.h"

namespace eng::ui {

// Registers a graphic's colour and pointer flag, finds the rectangle it draws in, and multiplies
// colours channel by channel so that tints combine.
void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const { return ExactComponent<RectTransform>(gameObject()); }

UiRect Graphic::rect() const {
  if (RectTransform* rt = rectTransform()) return rt->rect();
  // Without a RectTransform the caller gets a default rectangle.
  return {};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace eng::ui
