// Particles that strike colliders: each struck object hears which emitter hit it.
#include "engine/physics/physics2d.h"

#include "engine/core/log.h"
#include "engine/physics/box2d_state.h"
#include "engine/physics/physics_parts.h"

#include <algorithm>

namespace eng {

using namespace physics_detail;

// The transforms are synced once here, so each Cast is told not to sync again, and it returns at
// most the nearest collider on its segment.
std::vector<ParticleHit> Physics2D::ReportParticleHits(GameObject& emitter, std::span<const ParticleSegment> segments,
                                                       unsigned mask, QueryTriggers triggers) {
  SyncTransforms();
  std::vector<ParticleHit> hits;
  std::vector<Ref<Collider>> struck;  // first collider struck on each object, in order
  for (size_t i = 0; i < segments.size(); ++i) {
    auto found = Cast(segments[i].from, segments[i].to, mask, triggers, true, false);
    if (found.empty()) continue;
    hits.push_back({i, found.front()});
    Collider* c = found.front().collider;
    // An object struck by ten segments adds ten hits but hears the hook once, even if different
    // colliders of it were struck.
    if (std::none_of(struck.begin(), struck.end(),
                     [&](const Ref<Collider>& s) { return s && &s->gameObject() == &c->gameObject(); }))
      struck.emplace_back(c);
  }
  const Ref<GameObject> source(&emitter);
  // A hook may destroy the emitter or a collider still waiting, so both references are tested
  // again before each call.
  for (auto& s : struck)
    if (Collider* c = s.get(); c && source)
      ForTargets(world_, *c, "OnParticleCollision", [&](Component& comp) { comp.OnParticleCollision(emitter); });
  return hits;
}

}  // namespace eng
