// Handing a particle effect back to the pool when all of its systems are at rest.
#include "services/particle_auto_destruction.h"

#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

void ParticleAutoDestruction::Describe(eng::Type<ParticleAutoDestruction>& type) {
  type.Action("AddFource", &ParticleAutoDestruction::AddFource);
}

std::vector<eng::ParticleSystem*> ParticleAutoDestruction::Collect() {
  return gameObject().GetComponentsInChildren<eng::ParticleSystem>();
}

void ParticleAutoDestruction::OnStart() {
  for (eng::ParticleSystem* ps : Collect()) particleSystems_.emplace_back(ps);
}

void ParticleAutoDestruction::OnUpdate() {
  // A system destroyed meanwhile counts as at rest; none at all is done at once.
  for (const eng::Ref<eng::ParticleSystem>& ps : particleSystems_)
    if (ps && !ps->isStopped()) return;
  world().Service<eng::Pool>().Despawn(&gameObject());
}

void ParticleAutoDestruction::AddFource(float fx) {
  for (eng::ParticleSystem* ps : Collect()) {
    // Our bounce is the share kept after a hit.
    ps->bounce = 1 - kCollisionDampen;
    ps->forceOverLifetime.x = fx;
  }
}

}  // namespace game
