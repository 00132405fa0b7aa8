// What the HUD reads of the player to dress its buttons (the switch button, the fire picture
// while the dog is controlled) and the developer's damage-immunity switch. The player's
// controller implements it; the HUD finds it in the scene.
#pragma once

namespace game {

class IHudPlayer {
 public:
  virtual ~IHudPlayer() = default;
  /// The level withholds the player/dog switch.
  virtual bool ShowNoChangeControl() const = 0;
  /// The player, not the dog, takes the commands.
  virtual bool PlayerControlled() const = 0;
  /// The dog's object is active (the dog takes the commands).
  virtual bool DogControlled() const = 0;
  virtual bool DogSits() const = 0;
  /// Flips the player's immunity to damage (a developer's aid).
  virtual void ToggleDebug() = 0;
};

}  // namespace game
