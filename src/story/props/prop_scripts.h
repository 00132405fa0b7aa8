// What the story pickups ask of the level scripts and the room triggers, which come in later
// folders and implement these; until they exist nobody answers and the asks are skipped. Calls a
// scene wires itself (a guide, a story save) are `eng::Call`s on the pickup instead.
#pragma once

namespace game {

/// A level script: its object holds the scene's mission groups, which pickups switch on by
/// child name ("GearScene (1)", "幸存者").
class ILevelScriptRoot {
 public:
  virtual ~ILevelScriptRoot() = default;
};

/// A mission-tip trigger of a hub scene; the food-and-water pickup removes them all.
class IMissionTipTrigger {
 public:
  virtual ~IMissionTipTrigger() = default;
};

}  // namespace game
