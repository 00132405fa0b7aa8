// The save-data steps shared by exits, level scripts and story pickups.
#include "mechanisms/exits/level_steps.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "enemies/base_enemy.h"
#include "services/memery_manager.h"
#include "services/scene_effect_manager.h"
#include "services/sence_manager.h"

#include <algorithm>

namespace game {
int DestroyAllEnemies(eng::World& world) {
  int destroyed = 0;
  for (BaseEnemy* enemy : world.FindObjectsOfType<BaseEnemy>()) {
    world.Destroy(&enemy->gameObject());
    ++destroyed;
  }
  return destroyed;
}

void LoadSceneCovered(eng::World& world, const std::string& sceneName, bool goNext) {
  if (eng::GameObject* effects = world.Find(SceneEffectManager::kObjectName))
    if (auto* manager = effects->GetComponent<SceneEffectManager>()) {
      manager->LoadScene(sceneName, goNext);
      return;
    }
  eng::log::Warn("no \"{}\" in the scene: {} is loaded without the cover", SceneEffectManager::kObjectName, sceneName);
  SenceManager::Instance()->ChangeSence(sceneName, goNext);
}

void AddPassedSence(MemeryData& data, const std::string& scene) {
  if (std::find(data.passedSence.begin(), data.passedSence.end(), scene) == data.passedSence.end())
    data.passedSence.push_back(scene);
}

void RunSaveRoute(BaseNet& saver, const std::string& current, const std::string& target, eng::Vec3 backPos,
                  eng::Vec3 nextPos) {
  SenceManager* scenes = SenceManager::Instance();
  scenes->UpdateBackPos(current, backPos);
  scenes->UpdateBackPos(target, nextPos);
  MemeryData& data = MemeryManager::Instance().memeryData;
  AddPassedSence(data, current);
  data.saveSenceName = target;
  data.saveSencePos = SavedVector{nextPos.x, nextPos.y, nextPos.z};
  saver.UpdateMemeryData();
}

}  // namespace game
