// What the hub rooms ask of the level scripts below them: each hub's scene script implements it.
#pragma once

namespace eng {
class GameObject;
}

namespace game {

/// The scene script of a hub level: the object its map children hang under, and the guide
/// arrows a room starts.
class IHubRoomScene {
 public:
  virtual ~IHubRoomScene() = default;
  virtual eng::GameObject& SceneObject() = 0;
  /// The arrow west to the puzzle door.
  virtual void GuidDoor() {}
  /// The arrow east to the way to the forest.
  virtual void GuideToLevel3() {}
};

/// The level's mend mission, started when the player leaves the shop room at main mission 15.
class IMendMissionStarter {
 public:
  virtual ~IMendMissionStarter() = default;
  virtual void StartMendMission() = 0;
};

}  // namespace game
