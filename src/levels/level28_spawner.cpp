/*
 * Runs three moves of 4 s, each started by the callback of the one before: the figure, the rope
 * down, the rope up. The last callback sets the mission and loads the forest, about 12 s after the
 * start.
 */
#include "levels/level28_spawner.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/destination.h"
#include "services/mission_service.h"

namespace game {

void Level28Spawner::Describe(eng::Type<Level28Spawner>& type) {
  type.Implements<ISceneLink>();
  type.Base<CutScene>()
      .Required("player", &Level28Spawner::player)
      .Required("rope", &Level28Spawner::rope)
      .Required("smi", &Level28Spawner::smi)
      .Field("playerMoveEndPosY", &Level28Spawner::playerMoveEndPosY)
      .Field("ropeDownPosY", &Level28Spawner::ropeDownPosY)
      .Action("PutDownRope", &Level28Spawner::PutDownRope)
      .Action("PutUpRopeAndSmis", &Level28Spawner::PutUpRopeAndSmis)
      .Action("ChangeOutSence", &Level28Spawner::ChangeOutSence);
}

void Level28Spawner::Play() {
  PlayState(player.get(), "move");
  MoveLocalY(player.get(), playerMoveEndPosY, kStepSeconds, [this] { PutDownRope(); });
}

void Level28Spawner::PutDownRope() { MoveLocalY(rope.get(), ropeDownPosY, kStepSeconds, [this] { PutUpRopeAndSmis(); }); }

void Level28Spawner::PutUpRopeAndSmis() {
  SetShown(smi.get(), true);
  // Only the rope is moved, from -60 back to 0 with the defaults; no line here moves smi itself.
  MoveLocalY(rope.get(), 0, kStepSeconds, [this] { ChangeOutSence(); });
}

void Level28Spawner::ChangeOutSence() {
  // Set before the load, because the forest picks its map by main mission.
  MissionService::SetMission(kNextMission);
  GoTo(world(), {kNextScene, kArrival});
}

}  // namespace game
