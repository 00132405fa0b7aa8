// The device's screen as the start-up screens see it: its resolution now, and the render
// resolution the game asks for (phones draw at the design size rather than the panel's own).
#pragma once

#include "engine/core/world.h"

namespace game {

class DeviceScreen final : public eng::WorldService {
 public:
  explicit DeviceScreen(eng::World& world) : world_(world) {}
  static DeviceScreen& Of(eng::World& world) { return world.Service<DeviceScreen>(); }

  /// Pixels of the screen now: the last resolution asked for, else the display's size.
  int width() const;
  int height() const;
  /// Asks the platform to render at `w` × `h`; the window layer picks the request up.
  void SetResolution(int w, int h, bool fullScreen);
  /// Overrides what the display reports (a phone's panel in tests, or the platform at start).
  void SetNativeSize(int w, int h) {
    nativeWidth_ = w;
    nativeHeight_ = h;
  }

  int requests() const { return requests_; }
  bool fullScreen() const { return fullScreen_; }

 private:
  eng::World& world_;
  int nativeWidth_ = 0, nativeHeight_ = 0;
  int requestedWidth_ = 0, requestedHeight_ = 0;
  bool fullScreen_ = false;
  int requests_ = 0;
};

/// The render resolution a start-up screen chooses for the 960 × 640 design size, and applies
/// with its width changed by one pixel each time so that the engine applies it again.
struct DesignContentScale {
  static constexpr int kDesignWidth = 960, kDesignHeight = 640;

  /// Chooses once, then applies (see the start-up screens).
  void Apply(DeviceScreen& screen);

  int scaleWidth = 0, scaleHeight = 0;  ///< Pixels; 0 until chosen.
};

}  // namespace game
