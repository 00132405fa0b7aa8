/*
 * Starts the animation and a timer side by side, and the timer alone brings the scene change. A
 * missing figure or animator therefore costs only the picture: the next scene still loads after 5
 * s.
 */
#include "levels/level40_spawner.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "services/destination.h"

namespace game {

void Level40Spawner::Describe(eng::Type<Level40Spawner>& type) {
  type.Base<CutSceneScript>().Implements<ISceneLink>();
  type.Required("lida", &Level40Spawner::lida).Action("ChangeSence", &Level40Spawner::ChangeSence);
}

void Level40Spawner::OnStart() {
  if (eng::Animator* anim = lida ? lida->GetComponent<eng::Animator>() : nullptr) anim->Play(kEmbrace);
  // The delayed call tests this handle, so nothing loads if the script has gone in the meantime.
  eng::Ref<Level40Spawner> self(this);
  world().scheduler().DelayedCall(*this, kEmbraceSeconds, [self] {
    if (self) self->ChangeSence();
  });
}

// No arrival named: a story game keeps the place the arena's save remembered.
void Level40Spawner::ChangeSence() { GoTo(world(), {kNextScene, ""}); }

}  // namespace game
