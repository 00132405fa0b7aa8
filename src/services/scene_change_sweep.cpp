// Clearing marked objects at a scene change.
#include "services/scene_change_sweep.h"

#include "engine/core/game_object.h"

#include <algorithm>
#include <vector>

namespace game {

int SweepForSceneChange(eng::World& world) {
  // In the order the objects were made, not by address: what is destroyed first frees its physics
  // slots first, and the next bodies take them, so an order by address would make a run differ
  // with the memory layout.
  std::vector<eng::GameObject*> doomed;
  for (ISceneChangeSwept* marked : world.FindObjectsOfType<ISceneChangeSwept>())
    if (auto* c = dynamic_cast<eng::Component*>(marked))
      if (std::find(doomed.begin(), doomed.end(), &c->gameObject()) == doomed.end()) doomed.push_back(&c->gameObject());
  for (eng::GameObject* o : doomed) world.Destroy(o);
  return static_cast<int>(doomed.size());
}

}  // namespace game
