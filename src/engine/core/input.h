// What the player pressed and touched this frame. The platform (or a test, or a walkthrough)
// queues events; each frame applies them, spreading a press and release that arrive within one
// frame over two frames so no tap is lost.
#pragma once

#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

namespace eng {

enum class Key : uint16_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Space, Return, Escape, Tab, Backspace,
  Left, Right, Up, Down,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

/// "A", "Space", "Left", "F11"…; Key::None when unknown.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};  ///< Window pixels, origin at the bottom left.
  Vec2 deltaPosition{0, 0};
};

struct InputEvent {
  enum class Type { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, Wheel, TouchDown, TouchMove, TouchUp };
  Type type = Type::KeyDown;
  Key key = Key::None;
  int button = 0;       ///< Mouse button 0 left, 1 right, 2 middle.
  int fingerId = 0;
  Vec2 position{0, 0};  ///< Window pixels, origin at the bottom left.
  float wheel = 0;
};

class Input {
 public:
  static constexpr int kMouseButtons = 3;

  void Queue(const InputEvent& e) { queue_.push_back(e); }
  /// Applies queued events for a frame of `dt` seconds (real time).
  void BeginFrame(double dt);
  /// Forgets everything held (focus lost, scene tests).
  void Clear();

  bool GetKey(Key k) const { return held_[Index(k)]; }
  bool GetKeyDown(Key k) const { return down_[Index(k)]; }
  bool GetKeyUp(Key k) const { return up_[Index(k)]; }
  bool anyKey() const;
  bool anyKeyDown() const;

  bool GetMouseButton(int b) const { return Valid(b) && mouseHeld_[b]; }
  bool GetMouseButtonDown(int b) const { return Valid(b) && mouseDown_[b]; }
  bool GetMouseButtonUp(int b) const { return Valid(b) && mouseUp_[b]; }
  Vec2 mousePosition() const { return mouse_; }
  float wheel() const { return wheel_; }

  /// On the desktop the mouse's left button also reads as finger 0.
  void SetMouseIsTouch(bool on) { mouseIsTouch_ = on; }
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }

  /// "Horizontal" (A/D, left/right) and "Vertical" (W/S, up/down), smoothed towards the keys
  /// at 3 units a second and snapping through zero; GetAxisRaw is -1, 0 or 1.
  float GetAxis(std::string_view axis) const;
  float GetAxisRaw(std::string_view axis) const;

 private:
  static size_t Index(Key k) { return static_cast<size_t>(k); }
  static bool Valid(int b) { return b >= 0 && b < kMouseButtons; }
  void Apply(const InputEvent& e);
  void RaiseTouch(int finger, TouchPhase phase, Vec2 pos);

  std::deque<InputEvent> queue_;
  std::array<bool, static_cast<size_t>(Key::Count)> held_{}, down_{}, up_{};
  std::array<bool, kMouseButtons> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  Vec2 mouse_{0, 0};
  float wheel_ = 0;
  bool mouseIsTouch_ = false;
  std::vector<Touch> touches_;
  float horizontal_ = 0, vertical_ = 0;
};

}  // namespace eng
