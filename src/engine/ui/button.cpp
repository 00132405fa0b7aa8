// Buttons and the calls they make.
#include "engine/ui/button.h"

#include "engine/ui/ui_system.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace eng::ui {

// Turns pointer events into a visible button state and runs the click's calls and listeners. The
// pointer handlers change two counters and then call Refresh, which evaluates the state and passes
// it to DoStateTransition only when it differs from the one shown. OnUpdate takes the same path
// for changes that come without an event. Listener ids count up from 1 and are not reused after
// removal.
int UiEvent::AddListener(std::function<void()> f) {
  listeners_.emplace_back(++nextId_, std::move(f));
  return nextId_;
}

void UiEvent::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void UiEvent::Invoke() const {
  InvokeAll(calls);
  // Because the loop runs over a copy, a listener removed during the run is still called this
  // time, and one added during it waits for the next Invoke.
  const auto listeners = listeners_;  // a listener may remove itself
  for (const auto& [id, f] : listeners) f();
}

void Button::Describe(Type<Button>& type) {
  type.Implements<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerEnterHandler, IPointerExitHandler>()
      .Field("interactable", &Button::interactable)
      .Enum("transition", &Button::transition,
            {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}, {"SpriteSwap", Transition::SpriteSwap}})
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("normalColor", &Button::normalColor)
      .Field("highlightedColor", &Button::highlightedColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor)
      .Field("colorMultiplier", &Button::colorMultiplier)
      .Field("highlightedSprite", &Button::highlightedSprite)
      .Field("pressedSprite", &Button::pressedSprite)
      .Field("disabledSprite", &Button::disabledSprite)
      .Field("onClick", &Button::onClick)
      .Action("Click", &Button::Click);
}

Graphic* Button::Target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject().GetComponent<Graphic>();
}

bool Button::IsInteractable() const { return interactable && GroupStateOf(gameObject()).interactable; }

// The order decides: Disabled wins over any pointer, and Pressed needs a pointer both down and
// inside. Dragging a held pointer off the button shows Normal, and dragging it back shows Pressed
// again.
SelectionState Button::Evaluate() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointersDown_ > 0 && pointersInside_ > 0) return SelectionState::Pressed;
  if (pointersInside_ > 0) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Button::Refresh(bool instant) {
  const SelectionState s = Evaluate();
  // While shown_ is false the state is applied even if it equals state_.
  if (shown_ && s == state_) return;
  state_ = s;
  shown_ = true;
  DoStateTransition(s, instant);
}

void Button::DoStateTransition(SelectionState s, bool) {
  Graphic* g = Target();
  if (!g) return;
  if (transition == Transition::ColorTint) {
    const Color c = s == SelectionState::Normal        ? normalColor
                    : s == SelectionState::Highlighted ? highlightedColor
                    : s == SelectionState::Pressed     ? pressedColor
                                                       : disabledColor;
    // The multiplier scales alpha too: 0.5 turns an opaque colour half transparent.
    g->stateTint = {c.r * colorMultiplier, c.g * colorMultiplier, c.b * colorMultiplier, c.a * colorMultiplier};
  } else if (transition == Transition::SpriteSwap) {
    auto* image = dynamic_cast<Image*>(g);
    if (!image) return;
    // The normal picture is kept once, before the first swap writes to image->sprite; after that
    // the field may hold a swapped picture.
    if (!normalSpriteKept_) {
      normalSprite_ = image->sprite;
      normalSpriteKept_ = true;
    }
    const PicturePath& p = s == SelectionState::Highlighted ? highlightedSprite
                           : s == SelectionState::Pressed   ? pressedSprite
                           : s == SelectionState::Disabled  ? disabledSprite
                                                            : normalSprite_;
    // A state without a picture of its own falls back to the normal one.
    image->sprite = p.empty() ? normalSprite_ : p;
  }
}

void Button::OnEnable() {
  // OnDisable may have reset the tint to white while state_ stayed the same, so the look must be
  // applied again.
  shown_ = false;
  Refresh(true);
}

void Button::OnDisable() {
  // Counts start afresh after a disable, so a pointer that was held or inside does not leave the
  // button stuck in Pressed or Highlighted.
  pointersInside_ = pointersDown_ = 0;
  if (Graphic* g = Target(); g && transition == Transition::ColorTint) g->stateTint = Color::White();
}

// `interactable` is a plain field and the canvas groups above can change without telling the
// button, so the state is evaluated on every update.
void Button::OnUpdate() { Refresh(false); }

void Button::Click() {
  // Checked here and not in the pointer handler, so clicks made in code obey the same rule.
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  // The hook shared by all buttons runs before this button's own actions.
  if (auto& any = world().Service<UiSystem>().onAnyClick) any();
  onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent&) {
  ++pointersDown_;
  Refresh(false);
}
void Button::OnPointerUp(const PointerEvent&) {
  // The floor at zero covers a release whose press was forgotten when OnDisable cleared the
  // counts.
  pointersDown_ = std::max(0, pointersDown_ - 1);
  Refresh(false);
}
void Button::OnPointerClick(const PointerEvent&) { Click(); }
void Button::OnPointerEnter(const PointerEvent&) {
  ++pointersInside_;
  Refresh(false);
}
void Button::OnPointerExit(const PointerEvent&) {
  pointersInside_ = std::max(0, pointersInside_ - 1);
  Refresh(false);
}

}  // namespace eng::ui
