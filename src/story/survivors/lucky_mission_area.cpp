// The escort's end: counting the survivors in, then the hero's entry.
#include "story/survivors/lucky_mission_area.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "mechanisms/exits/level_steps.h"
#include "player/base_player.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/happenings.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "services/sence_manager.h"
#include "story/survivors/luck_player.h"

namespace game {

void LuckyMissionArea::Describe(eng::Type<LuckyMissionArea>& type) {
  type.Implements<ISceneLink>();
  type.Base<BaseNet>().Field("num", &LuckyMissionArea::num).Action("GoNextMission", &LuckyMissionArea::GoNextMission);
}

void LuckyMissionArea::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& entering = other.bodyObject();
  if (entering.isDestroyPending()) return;
  const std::string& name = entering.name();
  // Scenes name the survivors "luckyPlayer…" or place the survivor template under any name; the
  // hero's template names him "Player".
  if (name.starts_with(kSurvivorPrefix) || entering.GetComponent<LuckPlayer>()) {
    ++num;
    world().Destroy(&entering);
    return;
  }
  if ((name.starts_with(kPlayerPrefix) || entering.GetComponent<BasePlayer>()) && num == kSurvivors) GoNextMission();
}

void LuckyMissionArea::GoNextMission() {
  if (!MissionService::Raise(happening::kEscortArrived)) return;
  SaveContinue(*this, {kNextScene, kNextArrival});
}

void LuckyMissionArea::UpdateMemeryDataOverCall() {
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
  GoTo(world(), {kNextScene, kNextArrival});
}

}  // namespace game
