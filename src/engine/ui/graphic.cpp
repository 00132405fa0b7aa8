// The shared part of pictures and texts.
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"

namespace eng::ui {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

UiRect Graphic::rect() const {
  if (RectTransform* rt = rectTransform()) return rt->rect();
  return {};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace eng::ui
