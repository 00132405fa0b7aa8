/*
 * Leads into the chase in steps: the camera is put on the hero, the music and the camera's follow
 * start, and a timer opens the dialogue. Nothing is set running until that dialogue closes and
 * calls ShowDialogOver.
 */
#include "levels/level41_spawner.h"

#include "enemies/spawners/enemy_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "rooms/chase/runner.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/mission_service.h"
#include "services/sound_manager.h"
#include "story/game_dialog.h"
#include "story/story_language.h"

namespace game {

void Level41Spawner::Describe(eng::Type<Level41Spawner>& type) {
  type.Base<CutSceneScript>()
      .Required("_player", &Level41Spawner::_player)
      .Action("ShowLidaDialog", &Level41Spawner::ShowLidaDialog)
      .Action("ShowDialogOver", &Level41Spawner::ShowDialogOver);
}

// Places the camera straight on the hero, apart from the follow target added in OnStart, so the
// view need not travel to him.
void Level41Spawner::OnEnable() {
  if (!_player) return;
  if (auto* camera = world().FindObjectOfType<eng::Camera>()) {
    const eng::Vec3 at = _player->transform().position();
    eng::Transform& t = camera->transform();
    t.SetPosition({at.x, at.y, t.position().z});
  }
}

void Level41Spawner::OnStart() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGaudio(kMusic);
  if (auto* follow = world().FindObjectOfType<eng::CameraFollow>(); follow && _player)
    follow->AddCameraTarget(*_player, 1, 1, 0, {0, 0});
  EventService::Instance().GetEvent<ControlPlayerEvent>().Publish("PlayerAlive");
  // Both the timer here and the dialogue's callback reach the script through a tested Ref, since
  // either may fire after it is gone.
  eng::Ref<Level41Spawner> self(this);
  world().scheduler().DelayedCall(*this, kDialogDelay, [self] {
    if (self) self->ShowLidaDialog();
  });
}

void Level41Spawner::ShowLidaDialog() {
  eng::Ref<Level41Spawner> self(this);
  OpenStory(LoadStoryText(kStory), [self] {
    if (self) self->ShowDialogOver();
  });
}

void Level41Spawner::ShowDialogOver() {
  // Runners and enemy runners start in the same call, so neither side gains ground while the words
  // are open.
  for (Runner* runner : world().FindObjectsOfType<Runner>()) runner->StartMove();
  MoveEnemyRunners(world(), true);
  // Given in and outside story mode; a second run finds it and shows no tip.
  MissionService::AcceptSide(kSideMission);
}

}  // namespace game
