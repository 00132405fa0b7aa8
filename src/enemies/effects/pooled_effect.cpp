// Pooled enemy effects that hand themselves back when done.
#include "enemies/effects/pooled_effect.h"

#include "engine/audio/audio_source.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"

namespace game {

namespace {
// Watches the particle systems and sounds gathered once in OnStart and despawns the object on the
// first update that finds none of them running. An effect with neither goes back on its first
// update.
constexpr float kPushedBounce = 0.5f;  ///< Share of speed kept at a bounce while pushed.
}

void PooledEffect::Describe(eng::Type<PooledEffect>&) {}

void PooledEffect::PushParticles(eng::GameObject& effect, float force) {
  for (eng::ParticleSystem* ps : effect.GetComponentsInChildren<eng::ParticleSystem>(true)) {
    // Only x is replaced, so the effect's other forces stay.
    ps->forceOverLifetime.x = force;
    ps->bounce = kPushedBounce;
  }
}

void PooledEffect::OnStart() {
  for (auto* ps : gameObject().GetComponentsInChildren<eng::ParticleSystem>(true)) particles_.emplace_back(ps);
  for (auto* s : gameObject().GetComponentsInChildren<eng::AudioSource>(true)) sounds_.emplace_back(s);
}

void PooledEffect::OnUpdate() {
  // One running system is enough to wait; a reference that has emptied is skipped, so a destroyed
  // child cannot hold the effect back.
  for (auto& ps : particles_)
    if (ps && !ps->isStopped()) return;
  for (auto& s : sounds_)
    if (s && s->isPlaying()) return;
  world().Service<eng::Pool>().Despawn(&gameObject());
}

}  // namespace game
