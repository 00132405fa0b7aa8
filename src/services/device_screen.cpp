// The screen's size, the resolution requests and the design-size rule.
#include "services/device_screen.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"

#include <cmath>

namespace game {

// Works out the screen's size and picks a render resolution for it. Each dimension comes from the
// first positive source: the resolution last requested, the native size, then the renderer's
// window. Apply reads that size once, and its own request then changes what width and height
// return, so the choice is kept in scaleWidth and scaleHeight.
int DeviceScreen::width() const {
  if (requestedWidth_ > 0) return requestedWidth_;
  if (nativeWidth_ > 0) return nativeWidth_;
  return world_.Service<eng::Renderer>().view().windowWidth;
}

int DeviceScreen::height() const {
  if (requestedHeight_ > 0) return requestedHeight_;
  if (nativeHeight_ > 0) return nativeHeight_;
  return world_.Service<eng::Renderer>().view().windowHeight;
}

void DeviceScreen::SetResolution(int w, int h, bool fullScreen) {
  requestedWidth_ = w;
  requestedHeight_ = h;
  fullScreen_ = fullScreen;
  ++requests_;
  eng::log::Info("render resolution {} x {}{}", w, h, fullScreen ? ", full screen" : "");
}

void DesignContentScale::Apply(DeviceScreen& screen) {
  if (scaleWidth == 0 && scaleHeight == 0) {
    const int w = screen.width(), h = screen.height();
    if (w > 0 && h > 0) {
      const double aspect = static_cast<double>(w) / h;
      const double design = static_cast<double>(kDesignWidth) / kDesignHeight;
      int chosenW = kDesignWidth, chosenH = kDesignHeight;
      // The longer side grows to match the screen's shape: 1920 x 1080 has aspect 1.78 against
      // 1.5, giving floor(640 * 1.78) = 1137 by 640.
      if (aspect > design) chosenW = static_cast<int>(std::floor(kDesignHeight * aspect));
      else if (aspect < design) chosenH = static_cast<int>(std::floor(kDesignWidth / aspect));
      // An 800 x 600 screen gives 960 x 720, and 960 / 800 is not below 1, so nothing is chosen or
      // requested.
      if (static_cast<double>(chosenW) / w < 1) {  // the screen is larger than the design size
        scaleWidth = chosenW;
        scaleHeight = chosenH;
      }
    }
  }
  if (scaleWidth > 0 && scaleHeight > 0) {
    scaleWidth ^= 1;  // an even width up by one, an odd one down
    screen.SetResolution(scaleWidth, scaleHeight, true);
  }
}

}  // namespace game
