// A button that changes the desktop's mouse cursor as the pointer goes over it and presses it;
// on phones it shows no state change at all.
#pragma once

#include "engine/render/picture.h"
#include "engine/ui/button.h"

namespace game {

class MouseStyle final : public eng::ui::Button {
 public:
  static void Describe(eng::Type<MouseStyle>& type);

  eng::PicturePath pressedSp;   ///< The cursor while pressed.
  eng::PicturePath norMarlSp;   ///< The cursor while the pointer is over the button.

 protected:
  void DoStateTransition(eng::ui::SelectionState state, bool instant) override;
};

}  // namespace game
