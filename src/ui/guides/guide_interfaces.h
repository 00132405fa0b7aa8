// What the tutorial guides ask of the level scripts and of the windows they open: each script
// or window root implements the interface; nobody answers until that folder exists.
#pragma once

#include <functional>

namespace game {

/// The Level_1 script: shows its run dialogue and calls `onClosed` when it closes.
class IGuideRunDialog {
 public:
  virtual ~IGuideRunDialog() = default;
  virtual void ShowGuideRun(std::function<void()> onClosed) = 0;
};

/// Marks the Level_2 script, whose child "map/GearShopDoor" the change-gun guide shows at its end.
class IGuideShopDoorOwner {
 public:
  virtual ~IGuideShopDoorOwner() = default;
};

/// The mission window, told which mission the finger guide led to (1, 2 or 3).
class IGuideMissionWindow {
 public:
  virtual ~IGuideMissionWindow() = default;
  virtual void SetShowGuideMission(int guide) = 0;
};

/// The backpack window, told that the finger guide opened it.
class IGuideBackpackWindow {
 public:
  virtual ~IGuideBackpackWindow() = default;
  virtual void SetGuideType(int guide) = 0;
};

}  // namespace game
