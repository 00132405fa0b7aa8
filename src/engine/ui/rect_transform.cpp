// Anchored rectangles of UI objects.
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/exact_component.h"

namespace eng::ui {

// Works out a UI object's rectangle from its parent's and writes the resulting pivot position to
// the Transform. Setters run Sync, change their field, then run Apply. Sync compares the Transform
// with written_ and folds an outside move into anchoredPosition_; Apply records what it writes
// there, so its own move is not taken for an outside one.
void RectTransform::Describe(Type<RectTransform>& type) {
  type.Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("anchoredPosition", &RectTransform::anchoredPosition_)
      .Field("sizeDelta", &RectTransform::sizeDelta_);
}

void RectTransform::Sync() {
  const Vec2 current(transform().localPosition());
  // The first call only takes a baseline, so the position found then does not change
  // anchoredPosition_.
  if (!synced_) {
    synced_ = true;
    written_ = current;
    return;
  }
  if (current != written_) {
    anchoredPosition_ += current - written_;
    written_ = current;
  }
}

Vec2 RectTransform::anchoredPosition() {
  Sync();
  return anchoredPosition_;
}

RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject().parent();
  return p ? ExactComponent<RectTransform>(*p) : nullptr;
}

UiRect RectTransform::rect() const {
  Vec2 size = sizeDelta_;
  // With a parent 200 wide, anchors 0 to 1 and sizeDelta -20, the width is 180; a pivot of 0.5
  // then gives -90 to 90.
  if (RectTransform* parent = parentRect()) size += parent->rect().size() * (anchorMax_ - anchorMin_);
  const Vec2 lo = -pivot_ * size;
  return {lo, lo + size};
}

Vec2 RectTransform::AnchorReference() const {
  RectTransform* parent = parentRect();
  if (!parent) return {0, 0};
  const UiRect pr = parent->rect();
  const Vec2 spanMin = pr.min + pr.size() * anchorMin_;
  const Vec2 spanMax = pr.min + pr.size() * anchorMax_;
  return spanMin + (spanMax - spanMin) * pivot_;
}

void RectTransform::Apply() {
  Sync();
  // Without a parent rectangle there are no anchors to follow, so the Transform stays where it is.
  if (!parentRect()) return;
  const Vec2 p = AnchorReference() + anchoredPosition_;
  if (p != written_) {
    transform().SetLocalPosition(p);
    written_ = p;
  }
}

void RectTransform::SetAnchorMin(Vec2 v) {
  Sync();
  anchorMin_ = v;
  Apply();
}
void RectTransform::SetAnchorMax(Vec2 v) {
  Sync();
  anchorMax_ = v;
  Apply();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}
void RectTransform::SetPivot(Vec2 v) {
  Sync();
  pivot_ = v;
  Apply();
}
void RectTransform::SetSizeDelta(Vec2 v) {
  Sync();
  sizeDelta_ = v;
  Apply();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
  // Must come before the assignment: after an outside move of 5, setting 10 would otherwise end at
  // 15, because the Sync inside Apply would add the move.
  Sync();
  anchoredPosition_ = v;
  Apply();
}

void RectTransform::SetSize(int axis, float size) {
  float span = 0;
  if (RectTransform* parent = parentRect()) span = parent->rect().size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
  Vec2 d = sizeDelta_;
  // Inverse of rect(): a size of 150 over an anchor span of 200 stores -50.
  d[axis] = size - span;
  SetSizeDelta(d);
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  const UiRect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint(r.min), t.TransformPoint({r.min.x, r.max.y}), t.TransformPoint(r.max),
          t.TransformPoint({r.max.x, r.min.y})};
}

}  // namespace eng::ui
