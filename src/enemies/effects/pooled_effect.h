// A pooled blood splash, death burst or death cry of an enemy: it goes back to the pool as soon
// as every particle system and sound on it has finished.
#pragma once

#include "engine/core/component.h"

#include <vector>

namespace eng {
class AudioSource;
class ParticleSystem;
}  // namespace eng

namespace game {

class PooledEffect final : public eng::Component {
 public:
  static void Describe(eng::Type<PooledEffect>& type);

  /// Blows the particles of `effect` (and its children) sideways: `force` units/s² along x, with
  /// softer bounces, so debris flies away from the blow.
  static void PushParticles(eng::GameObject& effect, float force);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  std::vector<eng::Ref<eng::ParticleSystem>> particles_;
  std::vector<eng::Ref<eng::AudioSource>> sounds_;
};

}  // namespace game
