// The on-screen joystick: a base (the first child's image) and a knob (the second's); a finger
// on it gives a direction of length at most 1 and moves the knob up to a third of the base.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

namespace game {

class VJHandler final : public eng::Component,
                        public eng::ui::IPointerDownHandler,
                        public eng::ui::IDragHandler,
                        public eng::ui::IPointerUpHandler {
 public:
  static constexpr float kKnobTravel = 3;  ///< The knob goes at most 1/kKnobTravel of the base.

  static void Describe(eng::Type<VJHandler>& type) {
    type.Implements<eng::ui::IPointerDownHandler, eng::ui::IDragHandler, eng::ui::IPointerUpHandler>();
  }

  void OnPointerDown(const eng::ui::PointerEvent& e) override { Point(e); }
  void OnDrag(const eng::ui::PointerEvent& e) override { Point(e); }
  void OnPointerUp(const eng::ui::PointerEvent& e) override;

  eng::Vec3 InputDirection{0, 0, 0};  ///< z is always 0.

 protected:
  void OnCreate() override;

 private:
  void Point(const eng::ui::PointerEvent& e);

  eng::Ref<eng::ui::Image> jsContainer, joystick;
};

}  // namespace game
