// Something a UI object shows (a picture, a text): its colour, whether pointers hit it, and the
// quads it makes in its object's local space, which the UI system takes to world units.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

#include <array>
#include <vector>

namespace eng {
class Texture;
}

namespace eng::ui {

struct LocalQuad {
  const Texture* texture = nullptr;  ///< None: solid colour.
  std::array<Vec2, 4> corners{};     ///< Local units: bottom left, bottom right, top right, top left.
  std::array<Vec2, 4> uv{};          ///< 0..1, y down.
  Color color = Color::White();
  bool snapToPixels = false;  ///< Text: move the quad onto the screen's pixel grid.
};

/// What a graphic is asked to draw with.
struct GraphicContext {
  float pixelsPerUnit = 1;  ///< Screen pixels per local unit of the graphic's object.
  Color tint = Color::White();
};

class Graphic : public Component {
 public:
  static void Describe(Type<Graphic>& type);

  Color color = Color::White();
  bool raycastTarget = true;

  /// Multiplies the colour; buttons tint their target graphic with their state.
  Color stateTint = Color::White();

  RectTransform* rectTransform() const;
  UiRect rect() const;
  virtual void Populate(std::vector<LocalQuad>& out, const GraphicContext& context) = 0;
  /// Whether a point of the rectangle (local units) takes a pointer hit.
  virtual bool HitTest(Vec2 /*local*/) const { return true; }
  /// The size the graphic would like, for layout groups and size fitters (canvas units).
  virtual Vec2 PreferredSize(float /*pixelsPerUnit*/) { return rect().size(); }
};

Color Multiply(Color a, Color b);

}  // namespace eng::ui
