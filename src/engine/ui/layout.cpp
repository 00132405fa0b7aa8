// Layout groups and the content size fitter.
#include "engine/ui/layout.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/exact_component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {
namespace {

// Measures the content of UI objects and writes the resulting sizes and positions into their
// rectangles. A group's Arrange collects its children with Children, which asks PreferredSizeOf
// about each one, and then hands every result to Place. PreferredSizeOf calls Preferred on a
// nested group, which collects its own children in turn, so needs travel up the tree while Arrange
// sends sizes down. A nested group reads its own rectangle when arranging, so it must run after
// its parent to use the size it was just given. ContentSizeFitter instead applies an object's own
// need to itself.
float AlignFraction(TextAnchor a, int axis) {
  // Relies on TextAnchor counting row by row, three to a row: value 5 is column 2, row 1, giving 1
  // across and 0.5 down.
  const int column = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;
  return (axis == 0 ? column : row) * 0.5f;
}

}  // namespace

void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

void Padding::Describe(Type<Padding>& type) {
  type.Field("left", &Padding::left).Field("right", &Padding::right).Field("top", &Padding::top).Field("bottom", &Padding::bottom);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding)
      .Enum("childAlignment", &LayoutGroup::childAlignment,
            {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
             {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
             {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
             {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
             {"LowerRight", TextAnchor::LowerRight}});
}

Vec2 PreferredSizeOf(GameObject& o) {
  Vec2 size{-1, -1};
  const LayoutElement* element = ExactComponent<LayoutElement>(o);
  if (element && element->enabled()) size = {element->preferredWidth, element->preferredHeight};
  // Both axes overridden, so the content need not be measured.
  if (size.x >= 0 && size.y >= 0) return size;
  Vec2 own{0, 0};
  // An enabled group wins over a graphic on the same object, so a panel with a background picture
  // asks for its children's room, not the picture's size.
  if (auto* group = o.GetComponent<LayoutGroup>(); group && group->enabled()) {
    own = group->Preferred();
  } else if (auto* graphic = o.GetComponent<Graphic>(); graphic && graphic->enabled()) {
    own = graphic->PreferredSize(o.world().Service<UiSystem>().PixelsPerUnit(o.transform()));
  } else if (auto* rt = ExactComponent<RectTransform>(o)) {
    own = rt->rect().size();
  }
  // Each axis is chosen separately: an override of width 120 with height unset, on a graphic of 80
  // x 30, gives 120 x 30.
  return {size.x >= 0 ? size.x : own.x, size.y >= 0 ? size.y : own.y};
}

std::vector<LayoutGroup::Child> LayoutGroup::Children() const {
  std::vector<Child> out;
  for (auto& c : gameObject().children()) {
    if (!c->activeInHierarchy()) continue;
    auto* rt = ExactComponent<RectTransform>(*c);
    if (!rt) continue;
    const LayoutElement* e = ExactComponent<LayoutElement>(*c);
    // A disabled LayoutElement counts as absent, so its ignoreLayout has no effect.
    if (e && e->enabled() && e->ignoreLayout) continue;
    Vec2 flexible{0, 0};
    // Unset values are negative; raising them to 0 keeps them from lowering the sum of weights
    // when spare room is shared.
    if (e && e->enabled()) flexible = {std::max(0.0f, e->flexibleWidth), std::max(0.0f, e->flexibleHeight)};
    out.push_back({rt, PreferredSizeOf(*c), flexible});
  }
  return out;
}

void LayoutGroup::Place(RectTransform& child, Vec2 pos, Vec2 size) const {
  // Anchored at the group's top left; the anchored position is the pivot's place from there.
  child.SetAnchors({0, 1}, {0, 1});
  // Place relies on both anchors being the same point, so that the size delta is the full size.
  child.SetSizeDelta(size);
  const Vec2 pivot = child.pivot();
  // Turns a top-left, y-down position into the pivot's y-up one: pos (10, 20), size (100, 40) and
  // a centred pivot give (60, -40).
  child.SetAnchoredPosition({pos.x + pivot.x * size.x, -(pos.y + (1 - pivot.y) * size.y)});
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("spacing", &LinearLayoutGroup::spacing)
      .Field("controlChildWidth", &LinearLayoutGroup::controlChildWidth)
      .Field("controlChildHeight", &LinearLayoutGroup::controlChildHeight)
      .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

Vec2 LinearLayoutGroup::Preferred() {
  const auto children = Children();
  Vec2 size{0, 0};
  for (size_t i = 0; i < children.size(); ++i) {
    // An axis the group does not control counts at the child's current size, because Arrange
    // leaves that size alone too.
    Vec2 s = children[i].rect->rect().size();
    if (controlChildWidth) s.x = children[i].preferred.x;
    if (controlChildHeight) s.y = children[i].preferred.y;
    // Spacing goes only between children: widths 50 and 70 with spacing 10 and 5 of padding on
    // each side need 140.
    size[axis_] += s[axis_] + (i > 0 ? spacing : 0);
    size[1 - axis_] = std::max(size[1 - axis_], s[1 - axis_]);
  }
  return size + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LinearLayoutGroup::Arrange() {
  auto* own = ExactComponent<RectTransform>(gameObject());
  if (!own) return;
  const auto children = Children();
  if (children.empty()) return;
  const Vec2 area = own->rect().size() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
  const bool control[2] = {controlChildWidth, controlChildHeight};
  const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
  const int main = axis_, cross = 1 - axis_;

  std::vector<Vec2> sizes;
  float total = 0, flexTotal = 0;
  for (const Child& c : children) {
    Vec2 s = c.rect->rect().size();
    if (control[main]) s[main] = c.preferred[main];
    // Across the line, forced expansion fills the area instead of sharing out spare room.
    if (control[cross]) s[cross] = expand[cross] ? area[cross] : c.preferred[cross];
    sizes.push_back(s);
    total += s[main];
    // Forced expansion gives every child a weight of at least 1, so children without a flexible
    // size grow too.
    flexTotal += expand[main] ? std::max(1.0f, c.flexible[main]) : c.flexible[main];
  }
  total += spacing * (children.size() - 1);
  // Negative when the children do not fit; nothing shrinks then, and they run past the end of the
  // area.
  const float spare = area[main] - total;
  // Spare room goes to flexible children when the group sizes them, else it becomes alignment.
  const bool grows = control[main] && flexTotal > 0 && spare > 0;
  if (grows) {
    for (size_t i = 0; i < children.size(); ++i) {
      // Must be the same weight as in the sum above, or the shares would not add up to the spare
      // room. With 150 spare and weights 1 and 2, children of 50 and 100 grow to 100 and 200.
      const float flex = expand[main] ? std::max(1.0f, children[i].flexible[main]) : children[i].flexible[main];
      sizes[i][main] += spare * flex / flexTotal;
    }
  }
  float cursor = (main == 0 ? padding.left : padding.top);
  // Skipped when forced expansion cannot resize the children, since the spare room then widens the
  // gaps below.
  if (!grows && spare > 0 && !(expand[main] && !control[main])) cursor += spare * AlignFraction(childAlignment, main);
  // Three children of 40 with spacing 10 in 200 leave 60 spare, so each of the two gaps becomes 10
  // + 30 = 40 and the last child ends at the edge.
  const float gap = (!control[main] && expand[main] && spare > 0 && children.size() > 1)
                        ? spacing + spare / (children.size() - 1)
                        : spacing;
  for (size_t i = 0; i < children.size(); ++i) {
    Vec2 pos;
    pos[main] = cursor;
    const float crossStart = cross == 0 ? padding.left : padding.top;
    // A child larger than the area makes this difference negative, so a centred one sticks out
    // equally on both sides.
    pos[cross] = crossStart + (area[cross] - sizes[i][cross]) * AlignFraction(childAlignment, cross);
    Place(*children[i].rect, pos, sizes[i]);
    cursor += sizes[i][main] + gap;
  }
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("columns", &GridLayoutGroup::columns);
}

int GridLayoutGroup::ColumnCount() const {
  if (columns > 0) return columns;
  auto* own = ExactComponent<RectTransform>(gameObject());
  const float width = own ? own->rect().size().x - padding.left - padding.right : cellSize.x;
  // One spacing is added to the width because the last column has none after it: 320 wide with
  // cells of 100 and spacing 10 gives 330 / 110 = 3. At least 1, since Arrange divides by the
  // result.
  return std::max(1, static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x))));
}

Vec2 GridLayoutGroup::Preferred() {
  const int n = static_cast<int>(Children().size());
  // No more columns than children, so a short row asks only for the width it uses, but at least
  // one to keep the division below valid when empty.
  const int cols = std::max(1, std::min(ColumnCount(), std::max(n, 1)));
  // Rounds up: 7 children in 3 columns need 3 rows, and no children need 0.
  const int rows = (n + cols - 1) / cols;
  return {padding.left + padding.right + cols * cellSize.x + (cols - 1) * spacing.x,
          padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::Arrange() {
  const auto children = Children();
  const int cols = ColumnCount();
  for (size_t i = 0; i < children.size(); ++i) {
    const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    // With 3 columns, cells of 100 and spacing 10, child 4 is in column 1, row 1, at (110, 110)
    // plus padding. Its preferred size is not used.
    Place(*children[i].rect, {padding.left + col * (cellSize.x + spacing.x), padding.top + row * (cellSize.y + spacing.y)},
          cellSize);
  }
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
  const std::initializer_list<std::pair<const char*, FitMode>> names = {
      {"Unconstrained", FitMode::Unconstrained}, {"PreferredSize", FitMode::PreferredSize}};
  type.Enum("horizontalFit", &ContentSizeFitter::horizontalFit, names)
      .Enum("verticalFit", &ContentSizeFitter::verticalFit, names);
}

void ContentSizeFitter::Fit() {
  auto* rt = ExactComponent<RectTransform>(gameObject());
  if (!rt || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)) return;
  // The object's own preferred size, not a layout element's override of it.
  Vec2 preferred{0, 0};
  if (auto* group = gameObject().GetComponent<LayoutGroup>(); group && group->enabled()) {
    preferred = group->Preferred();
  } else if (auto* graphic = gameObject().GetComponent<Graphic>(); graphic && graphic->enabled()) {
    preferred = graphic->PreferredSize(world().Service<UiSystem>().PixelsPerUnit(transform()));
  } else {
    // Neither a group nor a graphic is enabled, so there is nothing to fit and the size stays.
    return;
  }
  // Both axes come from the one measurement above; setting the width here does not change the
  // height applied next, even for a grid whose column count depends on its width.
  if (horizontalFit == FitMode::PreferredSize) rt->SetSize(0, preferred.x);
  if (verticalFit == FitMode::PreferredSize) rt->SetSize(1, preferred.y);
}

}  // namespace eng::ui
