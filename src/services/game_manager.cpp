// The game manager: pause messages, the object registry, and surviving scene loads.
#include "services/game_manager.h"

#include "engine/core/world.h"
#include "services/singleton.h"

namespace game {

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
  if (it != gDic.end() && it->second) return;
  gDic[key] = go;
}

eng::GameObject* GameManager::GetSceneObject(std::string_view key) const {
  auto it = gDic.find(key);
  return it == gDic.end() ? nullptr : it->second.get();
}

}  // namespace game
