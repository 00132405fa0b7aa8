// The laboratory door.
#include "mechanisms/exits/gear_lab_door.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "mechanisms/exits/level_steps.h"
#include "player/player_controller.h"
#include "services/game_manager.h"
#include "services/happenings.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "services/sence_manager.h"

namespace game {
namespace {

// True only while the quiz mission is the current one and its status is still 0; with any other
// mission or status the door leads straight in.
bool QuizWaits() {
  const MainMission& current = MemeryManager::Instance().GetCurMainMission();
  return current.missionId == GearLabDoor::kQuizMission && current.missionStatus == 0;
}

}  // namespace

void GearLabDoor::Describe(eng::Type<GearLabDoor>& type) {
  type.Implements<ISceneLink>();
  type.Base<BaseNet>()
      .Field("isTestPuzzle", &GearLabDoor::isTestPuzzle)
      .Field("puzzlePanel", &GearLabDoor::puzzlePanel)
      .Field("pp", &GearLabDoor::pp)
      .Field("isOpened", &GearLabDoor::isOpened)
      .Field("openBar", &GearLabDoor::openBar)
      .Field("curSceneName", &GearLabDoor::curSceneName)
      .Field("sceneName", &GearLabDoor::sceneName)
      .Field("playerBackPos", &GearLabDoor::playerBackPos)
      .Action("GoInLab", &GearLabDoor::GoInLab);
}

void GearLabDoor::OnUpdate() {
  // The bar stays shown until its hold completes: no show or hide by reach here.
  if (isOpened || !openBar || !openBar->isOpened) return;
  // Set before either branch, so later frames return at once and neither a second panel nor a
  // second entry can follow.
  isOpened = true;
  // isTestPuzzle asks for the quiz whatever the mission state is.
  if (isTestPuzzle || QuizWaits()) {
    eng::GameObject* panel =
        puzzlePanel.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(puzzlePanel.path);
    // Covers both an empty path and a failed instantiation. The door goes on into the laboratory,
    // so a missing panel cannot shut the hero out.
    if (!panel) {
      eng::log::Error("{}: the quiz panel '{}' is missing; the door leads in", Path(), puzzlePanel.path);
      GoInLab();
      return;
    }
    pp.Reset(panel);
    panel->SetActive(true);
    // With the quiz open this method is finished; the way in is then GoInLab, which is registered
    // as an action and can be called by name.
    if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
    return;
  }
  GoInLab();
}

// Reached directly or after the quiz. The happening is raised, the enemies removed and the hero
// saved in both modes; these steps come before the scene changes because they need the present
// one, where the hero is looked up.
void GearLabDoor::GoInLab() {
  MemeryManager& memory = MemeryManager::Instance();
  MissionService::Raise(happening::kLabDoorOpened);
  DestroyAllEnemies(world());
  GameManager* gm = GameManager::Instance();
  if (gm)
    if (auto* hero = world().FindObjectOfType<PlayerController>()) gm->SavePlayer(&hero->gameObject());
  // A missing GameManager is treated like play outside story mode: back to "StartSence", with no
  // passed scene recorded.
  if (!gm || !gm->isStory) {
    GoToUncovered(world(), {"StartSence", ""});
    return;
  }
  // Comes before SaveContinue so that the stored data already counts this scene as passed.
  AddPassedSence(memory.memeryData, curSceneName);
  SaveContinue(*this, To());
}

// Finishes the story path begun in GoInLab by making the actual move to the laboratory scene.
void GearLabDoor::UpdateMemeryDataOverCall() { GoTo(world(), To()); }

}  // namespace game
