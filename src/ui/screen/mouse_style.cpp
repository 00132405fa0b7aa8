// The cursor by the button's state.
#include "ui/screen/mouse_style.h"

#include "engine/core/world.h"
#include "services/config_manager.h"
#include "services/desktop_cursor.h"

namespace game {

// Extends the engine's button so that each state change also sets the desktop cursor. The two
// cursor pictures come from content, and the cursor itself is shared through the world's
// DesktopCursor.
void MouseStyle::Describe(eng::Type<MouseStyle>& type) {
  type.Base<eng::ui::Button>().Field("pressedSp", &MouseStyle::pressedSp).Field("norMarlSp", &MouseStyle::norMarlSp);
}

void MouseStyle::DoStateTransition(eng::ui::SelectionState state, bool instant) {
  const ConfigManager* config = ConfigManager::Instance();
  // Leaving before the base call is what keeps phones free of any state change; a missing config
  // counts as a phone.
  if (!config || !config->isPc) return;
  eng::ui::Button::DoStateTransition(state, instant);
  DesktopCursor& cursor = DesktopCursor::Of(world());
  switch (state) {
    case eng::ui::SelectionState::Normal: cursor.Reset(); break;
    case eng::ui::SelectionState::Highlighted: cursor.Show(norMarlSp); break;
    case eng::ui::SelectionState::Pressed: cursor.Show(pressedSp); break;
    default: break;
  }
}

}  // namespace game
