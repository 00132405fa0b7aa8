// What the hero's weapon changes tell the HUD: which fire button picture to show.
#pragma once

namespace game {

/// Implemented by the HUD; the controller finds it in the scene and skips it when there is none.
class IFireIconHud {
 public:
  static constexpr int kMelee = 0, kBigGun = 1, kSmallGun = 2;
  virtual ~IFireIconHud() = default;
  virtual void ChangeFireIcon(int kind) = 0;
};

}  // namespace game
