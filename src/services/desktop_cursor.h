// The desktop's mouse cursor: the HUD's crosshairs or the system arrow. Remembers what it shows,
// so asking for the same cursor every frame costs nothing.
#pragma once

#include "engine/core/world.h"
#include "engine/render/picture.h"

#include <string>

namespace game {

class DesktopCursor final : public eng::WorldService {
 public:
  explicit DesktopCursor(eng::World& world) : world_(world) {}
  static DesktopCursor& Of(eng::World& world) { return world.Service<DesktopCursor>(); }

  /// Shows `picture` with its hot spot at the picture's pivot (the crosshair's aim point).
  void Show(const eng::PicturePath& picture);
  /// The system arrow.
  void Reset();
  /// The picture shown; empty for the system arrow.
  const std::string& shown() const { return shown_; }

 private:
  eng::World& world_;
  std::string shown_;
  bool known_ = false;  ///< Whether the display's cursor is known to be `shown_`.
};

}  // namespace game
