// What the tunnel's petrol drum, its TNT and the story shoe ask of the first level's script.
// The level script implements it; until it exists nobody answers and the asks are skipped.
#pragma once

namespace eng {
class GameObject;
}

namespace game {

class ITunnelScript {
 public:
  virtual ~ITunnelScript() = default;
  /// The player came near the drum for the first time: the shooting guide.
  virtual void ShowGuidShootTnt() = 0;
  /// The shoe was picked up and side mission 5 accepted: the guide towards the next door; it
  /// resumes the game.
  virtual void GuideToNextDoor() = 0;
  /// The exit on towards the next scene, hidden until the TNT explodes; null when none.
  virtual eng::GameObject* NextDoor() = 0;
};

}  // namespace game
