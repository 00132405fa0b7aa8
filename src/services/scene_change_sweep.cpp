// Clearing marked objects at a scene change.
#include "services/scene_change_sweep.h"

#include "engine/core/game_object.h"

#include <set>

namespace game {

int SweepForSceneChange(eng::World& world) {
  std::set<eng::GameObject*> doomed;
  for (ISceneChangeSwept* marked : world.FindObjectsOfType<ISceneChangeSwept>())
    if (auto* c = dynamic_cast<eng::Component*>(marked)) doomed.insert(&c->gameObject());
  for (eng::GameObject* o : doomed) world.Destroy(o);
  return static_cast<int>(doomed.size());
}

}  // namespace game
