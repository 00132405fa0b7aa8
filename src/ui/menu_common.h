// What the start menu, its level list and the layers over it share: the running-effect check that
// ignores clicks during a scene change, the ordinary scene change and the click sound.
#pragma once

#include "engine/core/world.h"

#include <string>

namespace game {

/// The scene-effect object has children: a cover or uncover effect is running.
bool SceneEffectRunning(eng::World& world);
/// An ordinary scene change through the cover effect (straight through the scene manager when
/// the scene has no scene-effect object); `isStart` is the direction flag.
void ChangeSceneThroughCover(eng::World& world, const std::string& scene, bool isStart);
/// "AnNiuYinXiao".
void PlayMenuClick();

}  // namespace game
