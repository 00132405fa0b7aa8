#include "levels/level3_spawner.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "enemies/spawners/screen_spawner.h"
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
      .Field("npcPosX", &Level3Spawner::npcPosX)
      .Field("smisSprite", &Level3Spawner::smisSprite)
      .Action("GearTreeDown", &Level3Spawner::GearTreeDown)
      .Action("GuideToLevelBlackShop", &Level3Spawner::GuideToLevelBlackShop)
      .Action("MarketMission", &Level3Spawner::MarketMission)
      .Action("TurnSmith", &Level3Spawner::TurnSmith)
      .Action("GatherCrowd", &Level3Spawner::GatherCrowd);
}

void Level3Spawner::OnStart() {
  EventService::Instance().GetEvent<GearTreeEvent>().Subscribe(this, &Level3Spawner::GearTreeDown);
  LevelScript::OnStart();
}

void Level3Spawner::OnDisable() {
  EventService::Instance().GetEvent<GearTreeEvent>().UnSubscribe(this, &Level3Spawner::GearTreeDown);
}

void Level3Spawner::InitMapByStatus() {
  LevelScript::InitMapByStatus();
  if (DayTimeManager* clock = DayTimeManager::Instance()) clock->StartClock();
}

void Level3Spawner::MarketMission() {
  if (npc) npc->transform().SetPosition(eng::Vec3(npcPosX, npc->transform().position().y, npc->transform().position().z));
  if (auto* edge = gameObject().GetComponent<ScreenSpawner>()) edge->SetEnabled(false);
}

void Level3Spawner::GatherCrowd() {
  auto gather = [](eng::GameObject* o) {
    if (o) o->transform().SetPosition(eng::Vec3(kCrowdAt.x, kCrowdAt.y, o->transform().position().z));
  };
  gather(_player.get());
  if (auto* camera = world().FindObjectOfType<eng::Camera>()) gather(&camera->gameObject());
}

void Level3Spawner::GearTreeDown() {
  eng::log::Info("GearTreeDown");
  if (aliveTree) aliveTree->SetActive(false);
  if (disAliveTree) disAliveTree->SetActive(true);
  MemeryData& data = MemeryManager::Instance().memeryData;
  if (!data.player) data.player.emplace();
  data.player->treeIsDown = true;
}

}  // namespace game
