// A level's map by main mission as data in its scene: rows of objects shown and hidden, enemy
// spawners started and stopped, for spans of mission ids and statuses. The level script applies
// them when it starts, so a level's own class holds only what no table can say.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/reflection.h"
#include "rooms/steps/story_steps.h"

#include <vector>

namespace game {

/// One row: while the current main mission and its status lie in the spans, these objects are
/// switched. Rows apply in order, so a later row overrides an earlier one.
struct MapRow {
  static void Describe(eng::Type<MapRow>& type);

  MissionSpan mission, status;
  std::vector<eng::Ref<eng::GameObject>> show, hide;
  /// Objects whose enemy spawners (screen-edge and area) start or stop producing.
  std::vector<eng::Ref<eng::GameObject>> produce, stopProducing;
  bool stopRandomBoxes = false;  ///< Every timed reward-box spawner of the scene stops.
  bool petDog = false;           ///< The pet dog comes along beside the hero.
  /// Steps run after the row's switches, in order, while the level starts.
  std::vector<Step> run;

  bool Holds(int missionId, int missionStatus) const { return mission.Holds(missionId) && status.Holds(missionStatus); }
};

}  // namespace game
