// The laboratory's lower floors and its power room. Their stories and side missions are their
// scenes' rows (a dialogue at main mission 20, a side mission on entering); what no row says is
// here: the floors a ladder leads down into let the hero off it as they start, and the oxygen
// floor counts its air down (level16_spawner.h).
#pragma once

#include "levels/plain_level_spawner.h"
#include "services/event_service.h"
#include "services/events.h"

#include <string>

namespace game {

/// A floor entered down a ladder: the plain frame, then the hero let off the ladder he stands on
/// (the command "MoveOutLeftLadder"; nothing when he stands on none or the dog is played).
template <int N>
class LadderFloorLevel final : public PlainLevel {
 public:
  static void Describe(eng::Type<LadderFloorLevel>& type) {
    type.template Base<PlainLevel>().Name("Level" + std::to_string(N) + "Spawner");
  }
  LadderFloorLevel() { sceneName = "Level_" + std::to_string(N); }

 protected:
  void Opening(MainMission&) override { LeaveLadder(); }
  static void LeaveLadder() { EventService::Instance().GetEvent<ControlPlayerEvent>().Publish(ControlPlayerEvent::MoveOutLeftLadder); }
};

/// The record floor: its story at main mission 20 is its scene's opening.
using Level15Spawner = LadderFloorLevel<15>;
/// The floor of the ring colours' tip.
using Level17Spawner = LadderFloorLevel<17>;
/// The laser rooms: side mission 37 done on entering is its scene's opening.
using Level19Spawner = PlainStoryLevel<19>;

}  // namespace game
