#include "levels/level3_spawner.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "enemies/spawners/screen_spawner.h"
#include "mechanisms/exits/level_steps.h"
#include "services/destination.h"
#include "services/mission_service.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/memery_manager.h"
#include "world/daynight/day_time_manager.h"

namespace game {

void Level3Spawner::Describe(eng::Type<Level3Spawner>& type) {
  type.Base<LevelScript>()
      .Field("aliveTree", &Level3Spawner::aliveTree)
      .Field("disAliveTree", &Level3Spawner::disAliveTree)
      .Field("npc", &Level3Spawner::npc)
      .Field("blackBoss", &Level3Spawner::blackBoss)
      .Field("npcPosX", &Level3Spawner::npcPosX)
      .Field("blackPossPosX", &Level3Spawner::blackPossPosX)
      .Field("npcGongjina", &Level3Spawner::npcGongjina)
      .Field("smisSprite", &Level3Spawner::smisSprite)
      .Field("leftPos", &Level3Spawner::leftPos)
      .Field("rightPos", &Level3Spawner::rightPos)
      .Action("GearTreeDown", &Level3Spawner::GearTreeDown)
      .Action("GuideToLevelBlackShop", &Level3Spawner::GuideToLevelBlackShop);
}

void Level3Spawner::OnStart() {
  const MemeryData& data = MemeryManager::Instance().memeryData;
  SetTree(data.player && data.player->treeIsDown);
  EventService::Instance().GetEvent<GearTreeEvent>().Subscribe(this, &Level3Spawner::GearTreeDown);
  LevelScript::OnStart();
}

void Level3Spawner::OnDisable() {
  EventService::Instance().GetEvent<GearTreeEvent>().UnSubscribe(this, &Level3Spawner::GearTreeDown);
}

void Level3Spawner::SetTree(bool down) {
  SetShown(aliveTree.get(), !down);
  SetShown(disAliveTree.get(), down);
}

// What no row of the scene's table can say, around the rows: the boxes by their pick, the
// market's man and guide, the running clock and the side missions that end here.
void Level3Spawner::InitMapByStatus() {
  const MainMission& mission = MemeryManager::Instance().GetCurMainMission();
  if (mission.missionId == kBoxMission) {
    if (mission.missionStatus == 0)
      for (const char* box : {"missBox1", "missBox2"}) SetShown(gameObject().FindChild(box), !mission.pickBox);
    if (npc) {
      const eng::Vec3 at = npc->transform().position();
      npc->transform().SetPosition(eng::Vec3(npcPosX, at.y, at.z));
    }
    if (auto* edge = gameObject().GetComponent<ScreenSpawner>()) edge->SetEnabled(false);
    GuideToLevelBlackShop();
  }
  LevelScript::InitMapByStatus();
  if (DayTimeManager* clock = DayTimeManager::Instance()) clock->StartClock();
  for (int id : kDoneSideMissions) MissionService::CompleteSide(id);
}

void Level3Spawner::Opening(MainMission& mission) {
  if (mission.missionId == kAllyMission) {
    if (smisSprite) smisSprite->flipX = !smisSprite->flipX;
    SetShown(npcGongjina.get(), true);
    // Moved on at once, so a reload never tells the ally's story twice.
    MemeryManager::Instance().memeryData.curMissionId = kAfterAlly;
    PauseGame();
    StartRoutine(AllyStory());
  }
  if (mission.missionId == kCrowdMission && mission.missionStatus == 0) {
    auto gather = [](eng::GameObject* o) {
      if (o) o->transform().SetPosition(eng::Vec3(kCrowdAt.x, kCrowdAt.y, o->transform().position().z));
    };
    gather(_player.get());
    if (auto* camera = world().FindObjectOfType<eng::Camera>()) gather(&camera->gameObject());
    StartRoutine(CrowdStory());
  }
  // After the table, in every state: the forest's enemies come only from its two area spawners.
  SetProducing(&gameObject(), false);
  for (const auto& side : {leftPos, rightPos})
    if (side) side->isProduceEnemy = true;
}

eng::Routine Level3Spawner::AllyStory() {
  co_await After(kAllyStoryDelay);
  co_await Story(kStory36, std::string());
  ShowOverStory();
  co_await After(kNextSideDelay);
  MissionService::AcceptSide(kNextSideMission);
}

void Level3Spawner::ShowOverStory() {
  MissionService::AcceptSide(kAllySideMission);
  SetShown(gameObject().FindChild("GearScene (1)"), false);
}

eng::Routine Level3Spawner::CrowdStory() {
  co_await After(kCrowdStoryDelay);
  MemeryManager::Instance().memeryData.curMissionId = kAfterCrowd;
  co_await Story(kStory37, std::string());
  ShoTaoliOver();
}

// The continue point becomes the chase; where it starts and what counts as passed stay as they are.
void Level3Spawner::ShoTaoliOver() {
  MemeryManager::Instance().memeryData.saveSenceName = kChaseScene;
  UpdateMemeryData();
}

void Level3Spawner::UpdateMemeryDataOverCall() { GoTo(world(), {kChaseScene, ""}); }

void Level3Spawner::GearTreeDown() {
  eng::log::Info("GearTreeDown");
  SetTree(true);
  MemeryData& data = MemeryManager::Instance().memeryData;
  if (!data.player) data.player.emplace();
  data.player->treeIsDown = true;
}

void Level3Spawner::GuideToLevelBlackShop() { ShowGuideArrow(kMarketArrow, kMarketStopX); }

}  // namespace game
