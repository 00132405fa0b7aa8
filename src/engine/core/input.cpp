/*
 * Turns queued input events into per-frame state: held keys and buttons, this frame's edges, a
 * touch list and two smoothed axes. BeginFrame drives it: it clears the previous edges, feeds the
 * queue to Apply until it is empty or a release has to wait, then moves the axes. Apply updates
 * the arrays and hands touches, and the left mouse button when it doubles as a finger, to
 * RaiseTouch. The queries only read what BeginFrame or Clear left behind, so queueing an event
 * changes no answer until the next frame.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {
namespace {
constexpr float kAxisSensitivity = 3.0f;  // units per second towards the pressed direction
constexpr float kAxisGravity = 3.0f;      // units per second back to rest

struct KeyNameEntry {
  Key key;
  const char* name;
};
constexpr KeyNameEntry kNamed[] = {
    {Key::Space, "Space"},         {Key::Return, "Return"},       {Key::Escape, "Escape"},
    {Key::Tab, "Tab"},             {Key::Backspace, "Backspace"}, {Key::Left, "Left"},
    {Key::Right, "Right"},         {Key::Up, "Up"},               {Key::Down, "Down"},
    {Key::LeftShift, "LeftShift"}, {Key::RightShift, "RightShift"}, {Key::LeftCtrl, "LeftCtrl"},
    {Key::RightCtrl, "RightCtrl"}, {Key::LeftAlt, "LeftAlt"},     {Key::RightAlt, "RightAlt"},
};

// Moves `value` one frame towards `target` without overshooting. With dt 0.1 the step is 0.3: 0
// towards 1 gives 0.3, and 0.9 stops at 1.
float Toward(float value, float target, float dt) {
  if (target == 0) {
    const float step = kAxisGravity * dt;
    // The last step lands exactly on 0; taking a full 0.3 from 0.2 would swing to -0.1 and jitter
    // around rest.
    return std::abs(value) <= step ? 0.0f : value - std::copysign(step, value);
  }
  // At 0.5 with target -1 and a step of 0.3 the result is -0.3, not 0.2.
  if (value * target < 0) value = 0;  // snap through zero when the direction turns
  const float step = kAxisSensitivity * dt;
  return target > 0 ? std::min(target, value + step) : std::max(target, value - step);
}
}  // namespace

// Single letters match in either case, longer names only as spelled in the table. One-character
// names are settled first, so "F" is the letter key.
Key KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    char c = name[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Num0) + (c - '0'));
  }
  for (auto& e : kNamed)
    if (name == e.name) return e.key;
  if (name.size() >= 2 && name[0] == 'F') {
    // "F11" parses as 11 and lands ten places after F1; "F0" and "F13" fail the range check and
    // give Key::None.
    int n = std::atoi(std::string(name.substr(1)).c_str());
    if (n >= 1 && n <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
  }
  return Key::None;
}

std::string_view KeyName(Key key) {
  // Filled on first use and kept for the life of the program, so a returned view stays valid.
  static std::string letters[26], digits[10], fkeys[12];
  const int k = static_cast<int>(key);
  if (key >= Key::A && key <= Key::Z) {
    auto& s = letters[k - static_cast<int>(Key::A)];
    if (s.empty()) s = std::string(1, static_cast<char>('A' + k - static_cast<int>(Key::A)));
    return s;
  }
  if (key >= Key::Num0 && key <= Key::Num9) {
    auto& s = digits[k - static_cast<int>(Key::Num0)];
    if (s.empty()) s = std::string(1, static_cast<char>('0' + k - static_cast<int>(Key::Num0)));
    return s;
  }
  if (key >= Key::F1 && key <= Key::F12) {
    auto& s = fkeys[k - static_cast<int>(Key::F1)];
    if (s.empty()) s = "F" + std::to_string(k - static_cast<int>(Key::F1) + 1);
    return s;
  }
  for (auto& e : kNamed)
    if (e.key == key) return e.name;
  return "None";
}

// Queued events go too, so a press still waiting cannot show up after the reset. No up edges are
// raised; the mouse position and the mouse-as-finger setting stay.
void Input::Clear() {
  queue_.clear();
  held_.fill(false);
  down_.fill(false);
  up_.fill(false);
  mouseHeld_.fill(false);
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  touches_.clear();
  horizontal_ = vertical_ = 0;
  wheel_ = 0;
}

void Input::BeginFrame(double dt) {
  down_.fill(false);
  up_.fill(false);
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  wheel_ = 0;
  // Ended touches leave; the rest become stationary until they move again.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }

  // Apply events in order; a release of something pressed in this same frame waits for the
  // next frame, together with everything queued after it.
  while (!queue_.empty()) {
    // A reference into the queue, so the event may be popped only after Apply has used it.
    const InputEvent& e = queue_.front();
    bool defer = false;
    switch (e.type) {
      // With A down, A up, B down queued together, the first frame shows A pressed and the next
      // shows A released and B pressed.
      case InputEvent::Type::KeyUp: defer = down_[Index(e.key)]; break;
      case InputEvent::Type::MouseUp: defer = Valid(e.button) && mouseDown_[e.button]; break;
      case InputEvent::Type::TouchUp:
        defer = std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) {
          return t.fingerId == e.fingerId && t.phase == TouchPhase::Began;
        });
        break;
      default: break;
    }
    // Leaves the loop with the release still at the front; by the next frame its down edge is
    // cleared, so it goes through.
    if (defer) break;
    Apply(e);
    queue_.pop_front();
  }

  const float fdt = static_cast<float>(dt);
  // Runs after the events, so keys pressed this frame already move the axes.
  horizontal_ = Toward(horizontal_, GetAxisRaw("Horizontal"), fdt);
  vertical_ = Toward(vertical_, GetAxisRaw("Vertical"), fdt);
}

void Input::RaiseTouch(int finger, TouchPhase phase, Vec2 pos) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == finger; });
  if (phase == TouchPhase::Began) {
    if (it == touches_.end()) {
      touches_.push_back({finger, TouchPhase::Began, pos, {0, 0}});
    } else {
      // A finger already listed reuses its entry, which keeps each fingerId unique in the list.
      it->phase = TouchPhase::Began;
      it->position = pos;
    }
    return;
  }
  if (it == touches_.end()) return;
  // Several moves in one frame add up: x going 10, 14, 20 gives 4 + 6 = 10.
  it->deltaPosition += pos - it->position;
  it->position = pos;
  if (phase == TouchPhase::Moved && it->phase == TouchPhase::Began) return;  // still began this frame
  it->phase = phase;
}

void Input::Apply(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::KeyDown:
      // A repeated KeyDown for a key already held raises no second down edge; likewise a KeyUp
      // counts only if the key was held.
      if (!held_[Index(e.key)]) down_[Index(e.key)] = true;
      held_[Index(e.key)] = true;
      break;
    case InputEvent::Type::KeyUp:
      if (held_[Index(e.key)]) up_[Index(e.key)] = true;
      held_[Index(e.key)] = false;
      break;
    case InputEvent::Type::MouseDown:
      mouse_ = e.position;
      if (Valid(e.button)) {
        if (!mouseHeld_[e.button]) mouseDown_[e.button] = true;
        mouseHeld_[e.button] = true;
        if (mouseIsTouch_ && e.button == 0) RaiseTouch(0, TouchPhase::Began, e.position);
      }
      break;
    case InputEvent::Type::MouseUp:
      mouse_ = e.position;
      if (Valid(e.button)) {
        if (mouseHeld_[e.button]) mouseUp_[e.button] = true;
        mouseHeld_[e.button] = false;
        if (mouseIsTouch_ && e.button == 0) RaiseTouch(0, TouchPhase::Ended, e.position);
      }
      break;
    case InputEvent::Type::MouseMove:
      mouse_ = e.position;
      // Without the button held, a moving mouse is no touch.
      if (mouseIsTouch_ && mouseHeld_[0]) RaiseTouch(0, TouchPhase::Moved, e.position);
      break;
    case InputEvent::Type::Wheel: wheel_ += e.wheel; break;
    case InputEvent::Type::TouchDown: RaiseTouch(e.fingerId, TouchPhase::Began, e.position); break;
    case InputEvent::Type::TouchMove: RaiseTouch(e.fingerId, TouchPhase::Moved, e.position); break;
    case InputEvent::Type::TouchUp: RaiseTouch(e.fingerId, TouchPhase::Ended, e.position); break;
  }
}

bool Input::anyKey() const {
  return std::any_of(held_.begin(), held_.end(), [](bool b) { return b; }) ||
         std::any_of(mouseHeld_.begin(), mouseHeld_.end(), [](bool b) { return b; });
}
bool Input::anyKeyDown() const {
  return std::any_of(down_.begin(), down_.end(), [](bool b) { return b; }) ||
         std::any_of(mouseDown_.begin(), mouseDown_.end(), [](bool b) { return b; });
}

float Input::GetAxisRaw(std::string_view axis) const {
  if (axis == "Horizontal") {
    const bool left = GetKey(Key::A) || GetKey(Key::Left);
    const bool right = GetKey(Key::D) || GetKey(Key::Right);
    // Opposite keys cancel: left and right together give 1 - 1 = 0.
    return static_cast<float>(right) - static_cast<float>(left);
  }
  if (axis == "Vertical") {
    const bool down = GetKey(Key::S) || GetKey(Key::Down);
    const bool up = GetKey(Key::W) || GetKey(Key::Up);
    return static_cast<float>(up) - static_cast<float>(down);
  }
  return 0;
}

float Input::GetAxis(std::string_view axis) const {
  if (axis == "Horizontal") return horizontal_;
  if (axis == "Vertical") return vertical_;
  return 0;
}

}  // namespace eng
