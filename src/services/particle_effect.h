// The shared placer of pooled effects: puts a bullet's end burst or any pooled effect at a point.
#pragma once

#include "engine/core/math.h"
#include "services/singleton.h"

#include <string>

namespace game {

/// Instance() keeps the first one made and is never empty while a world runs; Existing() is
/// empty until one is made (see Singleton).
class ParticleEffect final : public Singleton<ParticleEffect> {
 public:
  static void Describe(eng::Type<ParticleEffect>& type);

  /// Spawns `poolName` at `pos`, unturned, and plays its particle system. A name that is empty
  /// or only spaces does nothing.
  eng::GameObject* BulletOver(eng::Vec3 pos, const std::string& poolName);
  /// Spawns `poolName` at `pos`, unturned; its systems start by themselves.
  eng::GameObject* PlayParticleSystem(eng::Vec3 pos, const std::string& poolName);
};

}  // namespace game
