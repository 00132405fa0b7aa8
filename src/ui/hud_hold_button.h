// A touch control that is held rather than clicked (the direction pad's arrows, the fire
// button): it calls one list of actions when a finger goes down on it and another when it
// comes up. A finger that went down elsewhere and is on it now (held while a scene's cover
// lifted, or slid over from beside it) holds it too, until it leaves or lifts.
#pragma once

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"

namespace game {

class HudHoldButton final : public eng::Component,
                            public eng::ui::IPointerDownHandler,
                            public eng::ui::IPointerUpHandler,
                            public eng::ui::IPointerEnterHandler,
                            public eng::ui::IPointerExitHandler {
 public:
  static void Describe(eng::Type<HudHoldButton>& type);

  void OnPointerDown(const eng::ui::PointerEvent& e) override;
  void OnPointerUp(const eng::ui::PointerEvent& e) override;
  void OnPointerEnter(const eng::ui::PointerEvent& e) override;
  void OnPointerExit(const eng::ui::PointerEvent& e) override;
  void OnDisable() override;

  eng::ui::UiEvent onDown;
  eng::ui::UiEvent onUp;

 private:
  static constexpr int kNoFinger = -1000;
  /// The finger that holds it without having gone down on it.
  int enteredBy_ = kNoFinger;
};

}  // namespace game

namespace game {

/// On the desktop, a hand ("use") icon that a click held on it works as the held E key does:
/// the press is the key going down, the release (or the icon going away) the key coming up, so
/// every door, crate, shop and switch that reads E answers a mouse player too. Nothing on phones,
/// where the icon's own touch control works.
class UseKeyClick final : public eng::Component,
                          public eng::ui::IPointerDownHandler,
                          public eng::ui::IPointerUpHandler {
 public:
  static constexpr eng::Key kUseKey = eng::Key::E;
  static void Describe(eng::Type<UseKeyClick>&) {}

  void OnPointerDown(const eng::ui::PointerEvent& e) override;
  void OnPointerUp(const eng::ui::PointerEvent& e) override;

 protected:
  void OnDisable() override;

 private:
  void Release();
  bool held_ = false;
};

}  // namespace game
