// What a boss asks of the level script of its scene, which comes in a later folder and implements
// it; a scene whose script does not (yet) answers closes the fight with no continuation.
#pragma once

namespace game {

/// A level script that stores the story's progress once its boss is beaten.
class IStoryMissionSave {
 public:
  virtual ~IStoryMissionSave() = default;
  /// The save after the boss's result panel closed.
  virtual void SaveStoryMission() = 0;
};

}  // namespace game
