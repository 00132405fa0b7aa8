// How the fifteen guns differ from the standard shot (see gun_family.h for who has which).
#pragma once

namespace game {

enum class GunShot {
  Standard,   ///< One bullet from the muzzle.
  TwoArrows,  ///< Two arrows, one a little ahead and below, the second only while rounds remain.
};

struct GunTraits {
  GunShot shot = GunShot::Standard;
  bool colouredArrow = false;      ///< Hands the arrow colour to the bullet before it flies.
  bool shellSound = true;          ///< The ejected shell plays its sound.
  bool clickOverClick = false;     ///< The empty click starts again even while it sounds.
  bool bulletAtDepthZero = false;  ///< The bullet starts at the muzzle's x and y, depth 0.
  bool logsColour = false;         ///< Logs the arrow colour of every shot.
  bool jumpNeedsActive = true;     ///< The gun jump starts only on an active, enabled gun.
};

}  // namespace game
