// Dragged, clamped and coasting scroll content.
#include "engine/ui/scroll_rect.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace eng::ui {

// Scrolls content inside a viewport by dragging, by coasting after release and by a set normalized
// position. All three go through MoveBy, which uses Bounds to limit the move and returns the part
// really made. OnDrag gathers those moves in dragDelta_, OnUpdate turns them into velocity_ while
// the drag lasts, and after OnEndDrag the same velocity_ drives the coast.
void Mask::Describe(Type<Mask>& type) { type.Field("showMaskGraphic", &Mask::showMaskGraphic); }

void ScrollRect::Describe(Type<ScrollRect>& type) {
  type.Implements<IPointerDownHandler, IBeginDragHandler, IDragHandler, IEndDragHandler>()
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate);
}

// Can return null when neither rectangle exists, so callers test the result.
RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Vec2& cMin, Vec2& cMax, Vec2& vMin, Vec2& vMax) const {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return false;
  const UiRect vr = v->rect();
  vMin = vr.min;
  vMax = vr.max;
  // Starts as an inside-out box, so the first corner replaces both limits. Taking all four corners
  // gives the enclosing box even if the content is rotated or scaled against the viewport.
  cMin = Vec2(1e30f, 1e30f);
  cMax = -cMin;
  for (Vec2 w : c->WorldCorners()) {
    const Vec2 p = v->transform().InverseTransformPoint(w);
    cMin = glm::min(cMin, p);
    cMax = glm::max(cMax, p);
  }
  return true;
}

Vec2 ScrollRect::MoveBy(Vec2 delta) {
  RectTransform* c = content.get();
  RectTransform* v = View();
  Vec2 cMin, cMax, vMin, vMax;
  if (!c || !v || !Bounds(cMin, cMax, vMin, vMax)) return {0, 0};
  // The clamp below still applies to a switched-off axis, so content lying out of range there is
  // brought back.
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  // Keep the content covering the viewport: a smaller content stays at the top left.
  for (int axis = 0; axis < 2; ++axis) {
    const float size = cMax[axis] - cMin[axis], room = vMax[axis] - vMin[axis];
    float lo, hi;  // allowed range of the move along this axis
    if (size <= room) {
      const float target = axis == 0 ? vMin.x - cMin.x : vMax.y - cMax.y;  // left / top aligned
      // Equal limits force this one move whatever delta asks for.
      lo = hi = target;
    } else {
      // With a viewport of 0 to 100 and content of 0 to 300, the move may be -200 to 0. hi - lo
      // equals size - room, positive in this branch, as std::clamp needs lo <= hi.
      lo = vMax[axis] - cMax[axis];
      hi = vMin[axis] - cMin[axis];
    }
    delta[axis] = std::clamp(delta[axis], lo, hi);
  }
  if (delta == Vec2(0, 0)) return delta;
  // The move is in the viewport's space; the content's anchored position is in its parent's.
  const Transform& vt = v->transform();
  const Vec2 worldDelta = vt.TransformVector(delta);
  Vec2 parentDelta = worldDelta;
  // Converting two points and subtracting them cancels the parent's translation and keeps its
  // rotation and scale.
  if (GameObject* p = c->gameObject().parent()) parentDelta = p->transform().InverseTransformPoint(c->transform().position() + Vec3(worldDelta, 0)) -
                                                               p->transform().InverseTransformPoint(c->transform().position());
  c->SetAnchoredPosition(c->anchoredPosition() + parentDelta);
  return delta;
}

Vec2 ScrollRect::normalizedPosition() {
  Vec2 cMin, cMax, vMin, vMax;
  if (!Bounds(cMin, cMax, vMin, vMax)) return {0, 0};
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    const float travel = (cMax[axis] - cMin[axis]) - (vMax[axis] - vMin[axis]);
    // Viewport 0 to 100 and content -50 to 250 give a travel of 200 and a result of 50 / 200 =
    // 0.25. The test for no travel also avoids dividing by zero.
    out[axis] = travel <= 0 ? 0 : std::clamp((vMin[axis] - cMin[axis]) / travel, 0.0f, 1.0f);
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 target) {
  Vec2 cMin, cMax, vMin, vMax;
  if (!Bounds(cMin, cMax, vMin, vMax)) return;
  Vec2 delta{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const float travel = (cMax[axis] - cMin[axis]) - (vMax[axis] - vMin[axis]);
    // Solves normalizedPosition for the move: in the same example, target 1 gives 50 - 200 = -150,
    // which puts the content's right edge at 100.
    if (travel > 0) delta[axis] = (vMin[axis] - cMin[axis]) - target[axis] * travel;
  }
  MoveBy(delta);
}

bool ScrollRect::LocalPoint(Vec2 screen, Vec2& local) const {
  RectTransform* v = View();
  return v && world().Service<UiSystem>().ScreenPointToLocal(*v, screen, local);
}

void ScrollRect::OnPointerDown(const PointerEvent&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  dragging_ = true;
  velocity_ = {0, 0};
  // Steps back by this event's delta, so the next OnDrag includes that movement.
  lastPointer_ = e.position - e.delta;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  Vec2 from, to;
  // On failure lastPointer_ is kept, so the next drag that converts covers the gap.
  if (!LocalPoint(lastPointer_, from) || !LocalPoint(e.position, to)) return;
  lastPointer_ = e.position;
  // Adds the clamped move, so pulling against an end builds up no flick speed.
  dragDelta_ += MoveBy(to - from);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnUpdate() {
  const float dt = static_cast<float>(world().time().unscaledDeltaTime);
  // dt is a divisor below.
  if (dt <= 0) return;
  if (dragging_) {
    // Smoothed speed of the drag, so a flick coasts at about its last speed.
    velocity_ += (dragDelta_ / dt - velocity_) * kDragSmoothing;
    // Cleared every frame, so a finger held still halves the speed each time: 800, 400, 200.
    dragDelta_ = {0, 0};
    return;
  }
  dragDelta_ = {0, 0};
  if (!inertia || glm::length(velocity_) < kStopSpeed) {
    velocity_ = {0, 0};
    return;
  }
  // The power makes the decay independent of frame rate: frames adding up to one second multiply
  // the speed by decelerationRate in total.
  velocity_ *= std::pow(decelerationRate, dt);
  const Vec2 moved = MoveBy(velocity_ * dt);
  for (int axis = 0; axis < 2; ++axis)
    if (std::abs(moved[axis]) < std::abs(velocity_[axis] * dt) * 0.5f) velocity_[axis] = 0;  // hit an end
}

}  // namespace eng::ui
