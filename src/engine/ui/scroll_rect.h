// Clipped, scrolled content: a mask clips its children to its rectangle (drawing and hits), and a
// scroll rect moves its content by dragging, kept inside the viewport, coasting after a flick.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_events.h"

namespace eng::ui {

class RectTransform;

class Mask final : public Component {
 public:
  static void Describe(Type<Mask>& type);
  bool showMaskGraphic = true;
};

class ScrollRect final : public Component,
                         public IPointerDownHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
 public:
  static constexpr float kDefaultDeceleration = 0.135f;  ///< Speed kept after one second.
  static constexpr float kStopSpeed = 1;                 ///< Canvas units a second.
  static constexpr float kDragSmoothing = 0.5f;          ///< Weight of this frame in the flick speed.

  static void Describe(Type<ScrollRect>& type);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  ///< Default: this object's rectangle.
  bool horizontal = true, vertical = true;
  bool inertia = true;
  float decelerationRate = kDefaultDeceleration;

  Vec2 velocity() const { return velocity_; }
  /// 0 at the left / bottom end, 1 at the right / top end.
  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 p);
  /// Ends a coast or a drag at once (the content is about to be replaced).
  void StopMovement() {
    velocity_ = {0, 0};
    dragging_ = false;
  }

  void OnPointerDown(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;

 protected:
  void OnUpdate() override;
  void OnDisable() override { velocity_ = {0, 0}; dragging_ = false; }

 private:
  RectTransform* View() const;
  /// Moves the content by `delta` (viewport units) and keeps it inside; returns the move made.
  Vec2 MoveBy(Vec2 delta);
  /// The content's rectangle in the viewport's space, and the viewport's own.
  bool Bounds(Vec2& contentMin, Vec2& contentMax, Vec2& viewMin, Vec2& viewMax) const;
  bool LocalPoint(Vec2 screen, Vec2& local) const;

  Vec2 velocity_{0, 0};
  bool dragging_ = false;
  Vec2 lastPointer_{0, 0};
  Vec2 dragDelta_{0, 0};  ///< This frame's drag, for the coasting speed.
};

}  // namespace eng::ui
