/*
 * Plays the fall as a chain of callbacks: the end of the walk opens the dialogue, closing the
 * dialogue starts the shake and the drop, and the end of the drop saves the continue point. The
 * scene change is kept apart from that chain. ChangeSence only saves, and the load is in
 * UpdateMemeryDataOverCall.
 */
#include "levels/level27_spawner.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera_follow.h"
#include "services/destination.h"
#include "services/mission_service.h"
#include "story/game_dialog.h"

namespace game {

void Level27Spawner::Describe(eng::Type<Level27Spawner>& type) {
  type.Implements<ISceneLink>();
  type.Base<CutScene>()
      .Required("player", &Level27Spawner::player)
      .Field("playerMoveEndPosY", &Level27Spawner::playerMoveEndPosY)
      .Field("story", &Level27Spawner::story)
      .Action("ShowStory", &Level27Spawner::ShowStory)
      .Action("ShowDropPlayer", &Level27Spawner::ShowDropPlayer)
      .Action("ChangeSence", &Level27Spawner::ChangeSence);
}

void Level27Spawner::Play() {
  if (eng::CameraFollow* camera = eng::CameraFollow::Main(); camera && player) camera->AddCameraTarget(*player);
  PlayState(player.get(), "move");
  MoveLocalY(player.get(), playerMoveEndPosY, kWalkSeconds, [this] { ShowStory(); });
}

void Level27Spawner::ShowStory() {
  if (auto* animator = player ? player->GetComponent<eng::Animator>() : nullptr) animator->SetEnabled(false);
  // The dialogue may close after this component is gone, so the callback holds a Ref and tests it
  // first.
  eng::Ref<Level27Spawner> self(this);
  OpenStory(LoadSceneStory(kStory, story), [self] {
    if (self) self->ShowDropPlayer();
  });
}

void Level27Spawner::ShowDropPlayer() {
  if (eng::CameraFollow* camera = eng::CameraFollow::Main()) {
    camera->shake = {.strength = {20, 20}, .duration = 4, .vibrato = 18, .smoothness = 0.1f, .randomness = 0.1f,
                     .randomStartAngle = true};
    camera->Shake();
  }
  PlayState(player.get(), "drop");
  // The depth counts from the height where the walk ended: with the defaults, 12 - 400 gives a
  // local height of -388.
  MoveLocalY(player.get(), playerMoveEndPosY - kDropDepth, kDropSeconds, [this] { ChangeSence(); }, true);
  // Taken while the figure is still falling, so the mission is already accepted when ChangeSence
  // saves 3 s later.
  MissionService::AcceptSide(kSideMission, MissionTip::Quiet);
}

void Level27Spawner::ChangeSence() {
  // The continue point names the cavern itself: a game continued after the fall starts on its
  // ledge, not in the scene saved before the fall at the ledge's coordinates.
  SaveContinue(*this, {kNextScene, kArrival});
}

void Level27Spawner::UpdateMemeryDataOverCall() { GoTo(world(), {kNextScene, kArrival}); }

}  // namespace game
