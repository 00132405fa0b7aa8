// The rectangle of a UI object inside its parent's: anchors (fractions of the parent's rectangle),
// a pivot (fraction of its own), an anchored position of the pivot from the anchors and a size
// beyond the anchors' span. It places its object's Transform; units are canvas units.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

#include <array>

namespace eng::ui {

struct UiRect {
  Vec2 min{0, 0}, max{0, 0};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// Whether the two share more than an edge.
  bool Overlaps(const UiRect& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
};

class RectTransform final : public Component {
 public:
  static void Describe(Type<RectTransform>& type);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  /// Follows the Transform when something else moved it (a tween of the local position).
  Vec2 anchoredPosition();
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  /// Sets the size along one axis (0 x, 1 y) whatever the anchors.
  void SetSize(int axis, float size);

  /// The rectangle in this object's local space (the pivot at the origin).
  UiRect rect() const;
  /// The parent's rectangle in the parent's space; the root of a tree has none.
  RectTransform* parentRect() const;
  /// Corners in world units: bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> WorldCorners() const;
  /// Places the Transform from the anchors (the layout pass does it every frame).
  void Apply();

 private:
  void Sync();
  Vec2 AnchorReference() const;

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};
  bool synced_ = false;
  Vec2 written_{0, 0};  ///< The local position this component last gave the Transform.
};

}  // namespace eng::ui
