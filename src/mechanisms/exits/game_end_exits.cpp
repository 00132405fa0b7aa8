// The last trigger and the closing video.
#include "mechanisms/exits/game_end_exits.h"

#include "engine/content/scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "mechanisms/exits/level_steps.h"
#include "services/mission_service.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/sence_manager.h"
#include "services/sound_manager.h"

namespace game {

// Only a GameManager that is present and out of story mode goes straight to the end scene; a
// missing one takes the story path and stores. The flag picks the loader for the direct case only.
void GameEndExit::EndGame(bool throughSceneManager) {
  GameManager* gm = GameManager::Instance();
  if (gm && !gm->isStory) {
    if (throughSceneManager)
      SenceManager::Instance()->ChangeSence(kOverScene, true);
    else
      world().Service<eng::Scenes>().Load(kOverScene);
    return;
  }
  MemeryData& data = MemeryManager::Instance().memeryData;
  // Both entries must be in the data before UpdateMemeryData is called, or the store would go out
  // without them. The end scene is not loaded here but in UpdateMemeryDataOverCall.
  AddPassedSence(data, kLastLevel);
  data.saveSenceName = kOverScene;
  UpdateMemeryData();
}

void GameEndExit::UpdateMemeryDataOverCall() { world().Service<eng::Scenes>().Load(kOverScene); }

void TriggerOver::Describe(eng::Type<TriggerOver>& type) {
  type.Base<BaseNet>()
      .Implements<ISceneLink, ITriggerOver>()
      .Field("overPanel", &TriggerOver::overPanel)
      .Action("CallChangeOverSence", &TriggerOver::CallChangeOverSence);
}

void TriggerOver::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() != "player" || isShowWord) return;
  // Set at the first touch and not cleared here, so coming back into the trigger neither pauses
  // again nor completes the side mission twice.
  isShowWord = true;
  if (SoundManager* sound = SoundManager::Instance()) sound->StopBGaudio();
  // The scene does not change yet: the game stays paused behind the panel until
  // CallChangeOverSence is called.
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
  if (overPanel) overPanel->SetActive(true);
  MissionService::CompleteSide(kLastSideMission);
}

void TriggerOver::CallChangeOverSence() { EndGame(true); }

void DogOverVideo::Describe(eng::Type<DogOverVideo>& type) {
  type.Base<BaseNet>()
      .Implements<ISceneLink>()
      .Field("allRunner", &DogOverVideo::allRunner)
      .Field("allEnemy", &DogOverVideo::allEnemy)
      .Field("rain", &DogOverVideo::rain)
      .Field("vp", &DogOverVideo::vp);
}

void DogOverVideo::OnStart() {
  // Reaching the loop point is the end of the clip's first run, which ends the game.
  if (vp) vp->OnLoopPointReached(*this, [this](eng::VideoPlayer& player) { CallChangeOverSence(player); });
  // The loop goes over the addresses of the references, so an unset one is simply skipped.
  for (auto* gone : {&allRunner, &allEnemy, &rain})
    if (*gone) world().Destroy(gone->get());
}

// Passes false, so outside story mode the end scene is loaded directly rather than through
// SenceManager.
void DogOverVideo::CallChangeOverSence(eng::VideoPlayer&) { EndGame(false); }

}  // namespace game
