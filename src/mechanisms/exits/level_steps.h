// The exits' own steps: the enemies cleared at an exit, the ordinary scene change and the save
// route. Mission state and bag grants are the mission service's (services/mission_service.h).
// None of them writes the save file.
#pragma once

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "services/base_net.h"
#include "services/records/memery_records.h"

#include <string>

namespace game {

/// Destroys the object of every active enemy; returns how many.
int DestroyAllEnemies(eng::World& world);
/// The ordinary covered scene change through the object "SceneEffectManager"; without it, the
/// scene manager's own change.
void LoadSceneCovered(eng::World& world, const std::string& sceneName, bool goNext);
/// Adds `scene` to the passed scenes unless it is there.
void AddPassedSence(MemeryData& data, const std::string& scene);

/// The exits' save route: the return position of `current` and the entry position of `target`
/// remembered, `current` passed, `target` at `nextPos` the continue point, then the store, which
/// ends in `saver`'s UpdateMemeryDataOverCall.
void RunSaveRoute(BaseNet& saver, const std::string& current, const std::string& target, eng::Vec3 backPos,
                  eng::Vec3 nextPos);

}  // namespace game
