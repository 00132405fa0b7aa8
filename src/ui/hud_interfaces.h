// What the HUD and its pop-ups ask of windows and widgets made by other folders: each template
// root or widget implements the interface; nobody answers until that folder exists.
#pragma once

#include <functional>

namespace game {

/// A window the HUD opens from a template (the pause layer, the backpack, the mission window):
/// it runs `close` when the player leaves it.
class IHudWindow {
 public:
  virtual ~IHudWindow() = default;
  virtual void SetCallAction(std::function<void()> close) = 0;
};

/// The backpack window, which the HUD opens on the player's own items.
class IBackpackWindow {
 public:
  virtual ~IBackpackWindow() = default;
  virtual void OpenOwnItems() = 0;
};

/// The fire button's widget: which tutorial guide it is part of (0 none, 1 the fire guide,
/// 2 the change-gun guide).
class IFireGuideWidget {
 public:
  virtual ~IFireGuideWidget() = default;
  virtual int GuideFire() const = 0;
};

/// Marks the boss health bar, which the scene-name banner removes.
class IBossHpBar {
 public:
  virtual ~IBossHpBar() = default;
};

}  // namespace game
