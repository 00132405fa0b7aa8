// Setting the desktop cursor only when it changes.
#include "services/desktop_cursor.h"

#include "engine/render/renderer.h"

namespace game {

void DesktopCursor::Show(const eng::PicturePath& picture) {
  if (picture.empty()) {
    Reset();
    return;
  }
  if (known_ && shown_ == picture.path) return;
  eng::Vec2 hotSpot{0, 0};
  // A picture that is not found keeps the hot spot at 0, 0 and is still handed to the renderer.
  if (auto found = eng::Pictures::Find(picture.path)) hotSpot = found->pivot;
  world_.Service<eng::Renderer>().SetCursor(picture, hotSpot);
  shown_ = picture.path;
  known_ = true;
}

void DesktopCursor::Reset() {
  // An empty shown_ alone proves nothing: before the first call known_ is false, so the first
  // Reset still reaches the renderer.
  if (known_ && shown_.empty()) return;
  world_.Service<eng::Renderer>().ResetCursor();
  shown_.clear();
  known_ = true;
}

}  // namespace game
