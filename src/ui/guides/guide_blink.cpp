// Flip the copy's pictures on and off.
#include "ui/guides/guide_blink.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace game {

// Enabling shows the pictures at once and starts an endless routine that flips shown_ and the
// graphics after each wait, so the first flip hides them.
void GuideBlink::OnEnable() {
  ShowPictures(true);
  StartRoutine(Blink());
}

eng::Routine GuideBlink::Blink() {
  for (;;) {
    co_await eng::Seconds(kBlinkSeconds);
    ShowPictures(!shown_);
  }
}

void GuideBlink::ShowPictures(bool shown) {
  shown_ = shown;
  for (eng::ui::Graphic* graphic : gameObject().GetComponentsInChildren<eng::ui::Graphic>(true)) graphic->SetEnabled(shown);
}

}  // namespace game
