// The one-off effect: clear, play, wait its duration in game time, go.
#include "services/particle_recyle.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

void ParticleRecyle::Describe(eng::Type<ParticleRecyle>& type) { type.Base<GamePause>(); }

void ParticleRecyle::OnCreate() { ps_ = gameObject().GetComponent<eng::ParticleSystem>(); }

void ParticleRecyle::OnStart() {
  ps_ = gameObject().GetComponent<eng::ParticleSystem>();
  if (!ps_) {
    // Nothing to show and no duration to wait: the object would otherwise stay for ever.
    world().Destroy(&gameObject());
    return;
  }
  ps_->Clear();
  ps_->Play();
  StartRoutine(Recycle());
}

eng::Routine ParticleRecyle::Recycle() {
  co_await eng::Seconds(ps_ ? ps_->duration : 0);
  world().Destroy(&gameObject());
}

}  // namespace game
