// A control the player presses: it shows its state (normal, highlighted, pressed, disabled) on
// its target graphic by colour or picture, and on a click calls the actions listed in content
// by name and the callbacks added in code. Works at time scale 0: UI runs in real time.
#pragma once

#include "engine/core/call.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/picture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

#include <functional>
#include <string>
#include <vector>

namespace eng::ui {

/// Described calls plus code callbacks, run in that order.
class UiEvent {
 public:
  std::vector<Call> calls;
  int AddListener(std::function<void()> f);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }
  void Invoke() const;

 private:
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextId_ = 0;
};

enum class Transition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  static void Describe(Type<Button>& type);

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;  ///< Default: the graphic on this object.
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  PicturePath highlightedSprite, pressedSprite, disabledSprite;
  UiEvent onClick;

  /// Interactable, and every canvas group above allows it.
  bool IsInteractable() const;
  SelectionState state() const { return state_; }
  /// Clicks in code (a key standing in for the button).
  void Click();

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;
  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;

 protected:
  /// Shows a state; override for other looks (a cursor, a sound). The default tints or swaps.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  Graphic* Target() const;
  void Refresh(bool instant);
  SelectionState Evaluate() const;

  SelectionState state_ = SelectionState::Normal;
  bool shown_ = false;
  int pointersInside_ = 0;
  int pointersDown_ = 0;
  PicturePath normalSprite_;
  bool normalSpriteKept_ = false;
};

}  // namespace eng::ui

namespace eng {
/// Content writes an event as its list of calls; a copy copies the calls, not code callbacks.
template <>
struct FieldCodec<ui::UiEvent> {
  static void Load(ui::UiEvent& f, const Value& v, LoadContext& ctx) {
    FieldCodec<std::vector<Call>>::Load(f.calls, v, ctx);
  }
  static void Copy(ui::UiEvent& d, const ui::UiEvent& s, CloneContext& c) {
    FieldCodec<std::vector<Call>>::Copy(d.calls, s.calls, c);
  }
  static constexpr const char* kName = "calls";
};
}  // namespace eng
