// Tearing down a scene, and the remembered return positions.
#include "services/sence_manager.h"

#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "services/pop_up_interfaces.h"
#include "services/scene_change_sweep.h"

namespace game {

void SenceManager::Describe(eng::Type<SenceManager>& type) {
  type.Base<GamePause>().Field("sysTipPrefb", &SenceManager::sysTipPrefb);
}

void SenceManager::OnEnable() {
  // Every scene loaded, level or menu, has its markers read afresh from its file, so its
  // placement and its exits' checks never use an index built from an older file.
  loadedSubscription_ =
      world().Service<eng::Scenes>().OnLoaded([](const std::string& scene) { MarkerIndex::Current().Build(scene); });
}

void SenceManager::OnDisable() {
  if (auto* scenes = world().FindService<eng::Scenes>()) scenes->RemoveOnLoaded(loadedSubscription_);
  loadedSubscription_ = -1;
}

void SenceManager::ChangeSence(Destination to) {
  world().scheduler().KillAll();
  SweepForSceneChange(world());
  travel_ = std::move(to);
  // At the frame's end: the caller is often a routine of an object the load destroys.
  world().Service<eng::Scenes>().Load(kLoadingScene);
}

void SenceManager::LoadStraight(Destination to) {
  travel_ = std::move(to);
  world().Service<eng::Scenes>().Load(travel_.scene);
}

void SenceManager::UpdateBackPos(const std::string& sceneName, eng::Vec3 backPos) { sencePos[sceneName] = backPos; }

eng::Vec3 SenceManager::GetPlayerPos(const std::string& sceneName) const {
  auto it = sencePos.find(sceneName);
  return it == sencePos.end() ? eng::Vec3(0) : it->second;
}

void SenceManager::ShowSysTip(const SysMission& sm) {
  if (sysTipPrefb.empty()) {
    eng::log::Warn("SenceManager: no side-mission tip template");
    return;
  }
  eng::GameObject* tip = world().Service<eng::Templates>().Instantiate(sysTipPrefb.path);
  if (!tip) return;
  if (auto* shown = tip->GetComponent<ISysMissionTip>())
    shown->Init(sm);
  else
    eng::log::Error("{}: the side-mission tip has no ISysMissionTip", tip->Path());
}

eng::Routine SenceManager::LoadScene(Destination to) {
  travel_ = std::move(to);
  async_operation = world().Service<eng::Scenes>().LoadAsync(kLoadingScene);
  // The member is read through `this`: GCC 12 destroys the closure of a co_await expression
  // twice, so a shared_ptr captured by copy would be released once too often.
  co_await eng::Until([this] { return async_operation->isDone(); });
}

}  // namespace game
