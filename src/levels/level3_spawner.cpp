/*
 * Listens for the great tree's event from OnStart until OnDisable and changes the forest's objects
 * when it comes. The tree's fall also goes into the save data in memory, while the market's and
 * the turning actions touch only the scene.
 */
#include "levels/level3_spawner.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "enemies/spawners/screen_spawner.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/memery_manager.h"

namespace game {

void Level3Spawner::Describe(eng::Type<Level3Spawner>& type) {
  type.Implements<IHubRoomScene>();
  type.Base<LevelScript>()
      .Field("aliveTree", &Level3Spawner::aliveTree)
      .Field("disAliveTree", &Level3Spawner::disAliveTree)
      .Field("npc", &Level3Spawner::npc)
      .Field("npcPosX", &Level3Spawner::npcPosX)
      .Action("GearTreeDown", &Level3Spawner::GearTreeDown)
      .Action("MarketMission", &Level3Spawner::MarketMission)
      .Action("TurnRound", &Level3Spawner::TurnRound);
}

void Level3Spawner::OnStart() {
  // Subscribed before the base start, so an event raised during that start is heard too.
  EventService::Instance().GetEvent<GearTreeEvent>().Subscribe(this, &Level3Spawner::GearTreeDown);
  LevelScript::OnStart();
}

void Level3Spawner::OnDisable() {
  // Names the same object and method as the subscription in OnStart; without it the event would
  // still call a disabled level.
  EventService::Instance().GetEvent<GearTreeEvent>().UnSubscribe(this, &Level3Spawner::GearTreeDown);
}

// Each call toggles the flip, so a second call turns the figure back.
void Level3Spawner::TurnRound(eng::Ref<eng::GameObject> who) {
  if (auto* look = who ? who->GetComponent<eng::SpriteRenderer>() : nullptr) look->flipX = !look->flipX;
}

void Level3Spawner::MarketMission() {
  if (npc) npc->transform().SetPosition(eng::Vec3(npcPosX, npc->transform().position().y, npc->transform().position().z));
  if (auto* edge = gameObject().GetComponent<ScreenSpawner>()) edge->SetEnabled(false);
}

void Level3Spawner::GearTreeDown() {
  eng::log::Info("GearTreeDown");
  if (aliveTree) aliveTree->SetActive(false);
  if (disAliveTree) disAliveTree->SetActive(true);
  MemeryData& data = MemeryManager::Instance().memeryData;
  // The player part of the save is optional and may be empty, so it is created before the flag is
  // written into it.
  if (!data.player) data.player.emplace();
  data.player->treeIsDown = true;
}

}  // namespace game
