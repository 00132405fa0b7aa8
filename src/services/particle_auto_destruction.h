// A pooled particle effect (an enemy's death burst, blood, sparks) that goes back to the object
// pool once every one of its particle systems has come to rest.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"

#include <vector>

namespace game {

class ParticleAutoDestruction final : public eng::Component {
 public:
  /// Share of a particle's speed lost when it strikes something.
  static constexpr float kCollisionDampen = 0.5f;

  static void Describe(eng::Type<ParticleAutoDestruction>& type);

  /// Blows the debris sideways: every particle system of the object and its children (found
  /// again now) loses half its speed at a hit and is pushed along x by `fx` units/s².
  void AddFource(float fx);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  std::vector<eng::ParticleSystem*> Collect();

  /// Found once, before the first frame; kept for every later spawn.
  std::vector<eng::Ref<eng::ParticleSystem>> particleSystems_;
};

}  // namespace game
