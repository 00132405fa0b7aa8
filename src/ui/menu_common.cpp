// The menus' shared steps.
#include "ui/menu_common.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "services/destination.h"
#include "services/scene_effect_manager.h"
#include "services/sence_manager.h"
#include "services/sound_manager.h"

namespace game {

// Gives the menus a test for a running scene effect, a scene change and a click sound, each taking
// its manager as it finds it.
bool SceneEffectRunning(eng::World& world) {
  eng::GameObject* effect = world.Find(SceneEffectManager::kObjectName);
  if (!effect) return false;
  // A child already waiting to be destroyed belongs to a finished effect and does not count.
  for (auto& child : effect->children())
    if (!child->isDestroyPending()) return true;
  return false;
}

void ChangeSceneThroughCover(eng::World& world, const std::string& scene, bool isStart) {
  GoTo(world, {scene, ""}, isStart);
}

void PlayMenuClick() {
  // Silent when there is no sound manager yet.
  if (SoundManager* sound = SoundManager::Existing()) sound->PlayeUIAudioEffect(SoundManager::kClickClip);
}

}  // namespace game
