/*
 * Picks the music from the mission state and starts the escort in two stages around a store.
 * ChangeSenceAndStartGo changes the mission and asks for the store; UpdateMemeryDataOverCall then
 * shows the door, with escortStored_ carrying the request between them.
 */
#include "levels/level5_spawner.h"

#include "engine/core/game_object.h"
#include "services/mission_service.h"
#include "story/survivors/luck_player.h"

namespace game {

void Level5Spawner::Describe(eng::Type<Level5Spawner>& type) {
  type.Base<LevelScript>()
      .Field("missionDoor", &Level5Spawner::missionDoor)
      .Field("machineShop", &Level5Spawner::machineShop)
      .Field("fadianshiDoor", &Level5Spawner::fadianshiDoor)
      .Field("story32", &Level5Spawner::story32)
      .Action("ChangeSenceAndStartGo", &Level5Spawner::ChangeSenceAndStartGo)
      .Action("SurvivorsFollow", &Level5Spawner::SurvivorsFollow);
}

LevelStyle Level5Spawner::Style() const {
  // Mission 11 at status 1 still gives "BOSS-A"; at status 2, or with another mission current, the
  // tunnel's music plays.
  const bool defence =
      MissionService::CurrentId() == kDefenceMission && MissionService::StatusOf(kDefenceMission) <= kDefenceLastStatus;
  return {"Level_5", defence ? "BOSS-A" : "Sui_Dao_Bg", LevelForm::Indoor};
}

void Level5Spawner::SurvivorsFollow() {
  // Reaches only survivors that are children of this object.
  for (LuckPlayer* survivor : gameObject().GetComponentsInChildren<LuckPlayer>()) survivor->isFlowerPlayer = true;
}

void Level5Spawner::ChangeSenceAndStartGo() {
  SetShown(machineShop.get(), true);
  MissionService::SetMission(kEscortMission);
  // The store keeps the continue point: the escort's door is shown once it is written.
  escortStored_ = true;
  UpdateMemeryData();
}

void Level5Spawner::UpdateMemeryDataOverCall() {
  if (escortStored_) {
    // Cleared on first use, so later stores do not show the door again.
    escortStored_ = false;
    SetShown(missionDoor.get(), true);
  }
  LevelScript::UpdateMemeryDataOverCall();
}

}  // namespace game
