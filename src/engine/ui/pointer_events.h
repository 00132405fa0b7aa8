// Pointer events of the UI: a component receives them by implementing the small interfaces
// below. Each is delivered to the object hit by the pointer or the nearest parent that listens.
#pragma once

#include "engine/core/math.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

/// The mouse's pointer id when it is not standing in for a touch.
inline constexpr int kMousePointerId = -1;

struct PointerEvent {
  int pointerId = 0;           ///< Finger id, or kMousePointerId.
  Vec2 position{0, 0};         ///< Window pixels, origin at the bottom left.
  Vec2 delta{0, 0};            ///< Since the last frame, pixels.
  Vec2 pressPosition{0, 0};    ///< Where the press began.
  GameObject* hit = nullptr;   ///< The object under the pointer now (may be null).
  GameObject* press = nullptr; ///< The object that took the press.
  bool held = false;           ///< The finger is down (the mouse button held) since an earlier frame.
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  /// Sent to the object that took the press, wherever the pointer is released.
  virtual void OnPointerUp(const PointerEvent& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  /// Released over the object that took the press.
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  /// The pointer left the object, or the finger lifted off it.
  virtual void OnPointerExit(const PointerEvent& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// Every frame in which a pressed pointer moved, once it has moved past the drag threshold.
  virtual void OnDrag(const PointerEvent& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& e) = 0;
};

class UiSystem;
/// An immediate-mode pass: called once a frame before drawing, to put labels on the screen.
class IGuiHandler {
 public:
  virtual ~IGuiHandler() = default;
  virtual void OnGui(UiSystem& ui) = 0;
};

}  // namespace eng::ui
