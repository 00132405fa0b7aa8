// Alpha threshold 0.
#include "ui/screen/image_ignorl.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace game {

// Sets the alpha threshold once, at creation, and does nothing on an object without an Image.
void ImageIgnorl::OnCreate() {
  if (auto* image = gameObject().GetComponent<eng::ui::Image>()) image->alphaHitTestMinimumThreshold = 0;
}

}  // namespace game
