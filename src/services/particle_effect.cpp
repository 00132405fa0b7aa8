// Placing pooled effects.
#include "services/particle_effect.h"

#include "engine/content/pool.h"
#include "engine/render/particle_system.h"

namespace game {
namespace {
constexpr float kUnturned = 0;  ///< Degrees.

// The search also finds nothing in an empty string, so "" counts as blank just as " \t" does.
bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

void ParticleEffect::Describe(eng::Type<ParticleEffect>& type) { type.Base<GamePause>(); }

eng::GameObject* ParticleEffect::BulletOver(eng::Vec3 pos, const std::string& poolName) {
  if (Blank(poolName)) return nullptr;
  eng::GameObject* effect = world().Service<eng::Pool>().Spawn(poolName, pos, kUnturned);
  if (!effect) return nullptr;
  // Only a system on the effect's own object is played here; an effect without one is still
  // returned.
  if (auto* ps = effect->GetComponent<eng::ParticleSystem>()) ps->Play();
  return effect;
}

// The name reaches the pool without the blank test of BulletOver, and no Play follows.
eng::GameObject* ParticleEffect::PlayParticleSystem(eng::Vec3 pos, const std::string& poolName) {
  return world().Service<eng::Pool>().Spawn(poolName, pos, kUnturned);
}

}  // namespace game
