// A one-off particle effect placed in a scene or made from a template (not pooled): it plays
// once from the start and removes its whole object after one emission cycle.
#pragma once

#include "engine/core/handle.h"
#include "engine/render/particle_system.h"
#include "services/game_pause.h"

namespace game {

/// Pausable like every single-instance component, but never registered as the one instance:
/// every copy lives its own short life.
class ParticleRecyle final : public GamePause {
 public:
  static void Describe(eng::Type<ParticleRecyle>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  eng::Routine Recycle();

  eng::Ref<eng::ParticleSystem> ps_;
};

}  // namespace game
