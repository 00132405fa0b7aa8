// What the story pickups ask of the level scripts and the room triggers, which come in later
// folders and implement these; until they exist nobody answers and the asks are skipped. Calls a
// scene wires itself (a guide, a story save) are `eng::Call`s on the pickup instead.
#pragma once

namespace eng {
class World;
}  // namespace eng

namespace game {

/// A level script: its object holds the scene's mission groups, which pickups switch on by
/// child name ("GearScene (1)", "幸存者").
class ILevelScriptRoot {
 public:
  virtual ~ILevelScriptRoot() = default;
};

/// Shows the child `child` ("GearScene (1)") of the scene's level script; false, with a warning,
/// when none has it.
bool ShowScriptChild(eng::World& world, const char* child);

/// A mission-tip trigger of a hub scene; the food-and-water pickup removes them all.
class IMissionTipTrigger {
 public:
  virtual ~IMissionTipTrigger() = default;
};

}  // namespace game
