// The game manager: pause messages, the object registry, and surviving scene loads.
#include "services/game_manager.h"

#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/i_player_builder.h"
#include "services/memery_manager.h"
#include "services/singleton.h"

namespace game {

// Keeps one manager per world alive across scene loads, and with it a registry of named objects
// and the player. OnCreate records the manager in the world's singleton registry, where Instance
// looks it up. GetPlayer reuses the registered player or has builderPlayer make and register one;
// SavePlayer drops it again. Registry entries are Refs, so an entry can outlive its object and
// must be tested before use.
void GameManager::Describe(eng::Type<GameManager>& type) {
  type.Base<GamePause>()
      .Field("playerPreafab", &GameManager::playerPreafab)
      .Field("isStory", &GameManager::isStory)
      .Field("passLaserDoor", &GameManager::passLaserDoor);
}

GameManager* GameManager::Instance() {
  eng::World* world = eng::World::Current();
  auto* registry = world ? world->FindService<SingletonRegistry>() : nullptr;
  return registry ? static_cast<GameManager*>(registry->Get(typeid(GameManager))) : nullptr;
}

void GameManager::OnCreate() {
  // The start-up guard makes only one; the newest is the living one.
  world().Service<SingletonRegistry>().Set(typeid(GameManager), this);
  world().KeepOnLoad(&gameObject());
}

void GameManager::PauseGame() {
  world().Broadcast("OnPauseGame");
  world().scheduler().PauseAll();
}

void GameManager::ResumeGame() {
  world().Broadcast("OnResumeGame");
  world().scheduler().PlayAll();
}

void GameManager::SaveSceneObject(const std::string& key, eng::GameObject* go) {
  auto it = gDic.find(key);
  // Only a living object blocks the key; an entry whose object is gone is overwritten.
  if (it != gDic.end() && it->second) return;
  gDic[key] = go;
}

eng::GameObject* GameManager::GetSceneObject(std::string_view key) const {
  auto it = gDic.find(key);
  return it == gDic.end() ? nullptr : it->second.get();
}

eng::GameObject* GameManager::GetPlayer(eng::Vec3 pos) {
  if (auto it = gDic.find(kPlayerKey); it != gDic.end()) {
    eng::log::Info("有值");
    // An object already marked for destruction can still be reached through its Ref, so it is
    // refused here and a new player is built.
    if (eng::GameObject* player = it->second.get(); player && !player->isDestroyPending()) {
      player->transform().SetPosition(pos);
      return player;
    }
    gDic.erase(it);  // Destroyed with the last scene.
  }
  return builderPlayer(pos);
}

eng::GameObject* GameManager::builderPlayer(eng::Vec3 pos) {
  if (playerPreafab.empty()) return nullptr;
  eng::GameObject* player = world().Service<eng::Templates>().Instantiate(playerPreafab.path, pos, 0);
  if (!player) return nullptr;
  // A template without an IPlayerBuilder still yields a player, just not equipped from the save.
  if (auto* builder = player->GetComponent<IPlayerBuilder>()) builder->EquipFromSave(MemeryManager::Instance().memeryData);
  player->transform().SetPosition(pos);
  gDic[kPlayerKey] = player;
  return player;
}

void GameManager::SavePlayer(eng::GameObject* go) {
  if (!go) return;
  // Unregistered first, so the next GetPlayer builds a new player.
  gDic.erase(kPlayerKey);
  world().Destroy(go);
}

}  // namespace game
