// Automatic layout: groups that line up their children (in a row, a column or a grid), a fitter
// that sizes a rectangle to its content, and per-child overrides. The UI system runs them every
// frame before pointers are routed and before drawing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/text_layout.h"

namespace eng::ui {

class RectTransform;

/// Overrides what a child asks of a layout group (negative: not set).
class LayoutElement final : public Component {
 public:
  static void Describe(Type<LayoutElement>& type);
  bool ignoreLayout = false;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

struct Padding {
  static void Describe(Type<Padding>& type);
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  static void Describe(Type<LayoutGroup>& type);

  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  /// The size the group needs for its children (canvas units).
  virtual Vec2 Preferred() = 0;
  /// Places (and perhaps sizes) the children in the group's rectangle.
  virtual void Arrange() = 0;

 protected:
  struct Child {
    RectTransform* rect;
    Vec2 preferred;
    Vec2 flexible;
  };
  std::vector<Child> Children() const;
  /// Puts a child's rectangle at `pos` (from the group's top left, y down) with `size`.
  void Place(RectTransform& child, Vec2 pos, Vec2 size) const;
};

/// A row (horizontal) or a column (vertical) of children.
class LinearLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Type<LinearLayoutGroup>& type);

  float spacing = 0;
  bool controlChildWidth = false, controlChildHeight = false;
  bool childForceExpandWidth = true, childForceExpandHeight = true;

  Vec2 Preferred() override;
  void Arrange() override;

 protected:
  explicit LinearLayoutGroup(int axis) : axis_(axis) {}

 private:
  int axis_;  ///< 0 a row, 1 a column.
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  static void Describe(Type<HorizontalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  static void Describe(Type<VerticalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Cells of one size, filled row by row from the top left.
class GridLayoutGroup final : public LayoutGroup {
 public:
  static constexpr float kDefaultCell = 100;
  static void Describe(Type<GridLayoutGroup>& type);

  Vec2 cellSize{kDefaultCell, kDefaultCell};
  Vec2 spacing{0, 0};
  int columns = 0;  ///< 0: as many as fit the width.

  Vec2 Preferred() override;
  void Arrange() override;

 private:
  int ColumnCount() const;
};

enum class FitMode { Unconstrained, PreferredSize };

/// Sizes its own rectangle to its content's preferred size along the chosen axes.
class ContentSizeFitter final : public Component {
 public:
  static void Describe(Type<ContentSizeFitter>& type);
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void Fit();
};

/// What an object asks of its parent's layout: a layout element's override, else its group's
/// need, else its graphic's own size, else its current size.
Vec2 PreferredSizeOf(GameObject& object);

}  // namespace eng::ui
