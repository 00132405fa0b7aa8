/*
 * Carries out the parts of the hub that need code: the arrival walk as a coroutine, the spawning
 * of the escort's survivors and the scene change after a reload. StepWait holds up its caller
 * until both the run and the walk have signalled their end, while SendSurvivors sets its figures
 * going and returns at once.
 */
#include "levels/level2_spawner.h"

#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "mechanisms/exits/go_door.h"
#include "services/destination.h"
#include "services/memery_manager.h"
#include "story/npc/story_npcs.h"
#include "story/survivors/luck_player.h"

namespace game {

void Level2Spawner::Describe(eng::Type<Level2Spawner>& type) {
  type.Implements<IGuideShopDoorOwner, IHubRoomScene>();
  type.Base<LevelScript>()
      .Field("wallTip", &Level2Spawner::wallTip)
      .Field("storyPlayer", &Level2Spawner::storyPlayer)
      .Field("breathPosx", &Level2Spawner::breathPosx)
      .Field("luckPlayerMale", &Level2Spawner::luckPlayerMale)
      .Field("luckPlayerFemale", &Level2Spawner::luckPlayerFemale)
      .Field("maleAt", &Level2Spawner::maleAt)
      .Field("femaleAt", &Level2Spawner::femaleAt)
      .Action("ReStartLuckMission", &Level2Spawner::ReStartLuckMission)
      .Action("SendSurvivors", &Level2Spawner::SendSurvivors);
}

// The name goes unread because KnowsWait accepts only "walkOut".
eng::Routine Level2Spawner::StepWait(const std::string&) {
  auto* figure = storyPlayer ? storyPlayer->GetComponent<StoryPlayer>() : nullptr;
  if (!figure) {
    eng::log::Error("{}: no story figure for the arrival", Path());
    co_return;
  }
  storyPlayer->SetActive(true);
  eng::Signal ran, walked;
  figure->Run(1, 1, [ran] { ran.Fire(); });
  world().scheduler().LocalMoveX(*storyPlayer, breathPosx, 2);
  if (_player) {
    // The hero is put on the figure first, then both slide to the same x in the same time, so they
    // stay together.
    _player->transform().SetPosition(storyPlayer->transform().position());
    BringPetDog();
    world().scheduler().LocalMoveX(*_player, breathPosx, 2);
  }
  co_await ran;
  // The figure may have gone during the wait above, so it is checked again. Firing the signal by
  // hand keeps the next co_await from waiting for a walk that never starts.
  if (storyPlayer) figure->Walk(1, 3, [walked] { walked.Fire(); });
  else walked.Fire();
  co_await walked;
}

void Level2Spawner::SendSurvivors() {
  const float goal = wallTip ? wallTip->transform().position().x : 0;
  for (const auto& [which, at] : {std::pair{&luckPlayerMale, maleAt}, std::pair{&luckPlayerFemale, femaleAt}}) {
    // An empty path and a failed Instantiate both end as null: the error is logged and the other
    // survivor is still sent.
    eng::GameObject* survivor = which->empty() ? nullptr : world().Service<eng::Templates>().Instantiate(which->path, at, 0);
    if (!survivor) {
      eng::log::Error("{}: no survivor template '{}' for the escort", Path(), which->path);
      continue;
    }
    survivor->SetActive(true);
    if (auto* walk = survivor->GetComponent<LuckPlayer>()) {
      walk->targetPosX = goal;
      walk->isStart = true;
      walk->isRight = false;
    }
  }
}

void Level2Spawner::LoadNetOverCall() {
  // A save that names no scene falls back to the start scene; the arrival is left unnamed.
  GoTo(world(), {MemeryManager::Instance().memeryData.saveSenceName.value_or(GoDoor::kStartScene), ""});
}

}  // namespace game
