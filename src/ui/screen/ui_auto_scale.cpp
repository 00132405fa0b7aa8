// Width or height by the aspect.
#include "ui/screen/ui_auto_scale.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "services/device_screen.h"

namespace game {

// Chooses once, at start, whether the canvas scaler follows the screen's width or height; an
// object without a scaler is left alone.
float UIAutoScale::MatchFor(int width, int height) {
  if (height <= 0) return kMatchHeight;
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  // 1024x768 gives 1.33 and matches the width; 1920x1080 gives 1.778, just over the limit, and
  // matches the height.
  return aspect < kWideAspect ? kMatchWidth : kMatchHeight;
}

void UIAutoScale::OnStart() {
  auto* scaler = gameObject().GetComponent<eng::ui::CanvasScaler>();
  if (!scaler) return;
  const DeviceScreen& screen = DeviceScreen::Of(world());
  scaler->matchWidthOrHeight = MatchFor(screen.width(), screen.height());
}

}  // namespace game
