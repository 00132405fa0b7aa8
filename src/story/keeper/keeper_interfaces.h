// What the Level_2 shopkeeper asks of windows and rooms made by later folders: the backpack
// window opened as his shop, and the shop room's mend mission that a failure restarts.
#pragma once

namespace game {

/// The backpack window, opened on a shop's goods (1 the Level_2 shop, 2 the black market, 3 all).
class IShopWindow {
 public:
  virtual ~IShopWindow() = default;
  virtual void OpenShop(int shopType) = 0;
};

/// The shop room's script during the mend mission: `Retry` reloads the saved progress.
class IMendMission {
 public:
  virtual ~IMendMission() = default;
  virtual void Retry() = 0;
};

}  // namespace game
