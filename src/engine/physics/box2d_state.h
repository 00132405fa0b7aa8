// Box2D state behind the physics components; private to engine/physics (no public header includes it).
#pragma once

#include "engine/core/layers.h"
#include "engine/physics/physics2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include <array>
#include <compare>
#include <vector>

namespace eng::physics_detail {

/// World units per Box2D metre. Box2D moves a body at most 2 lengths a step, and keeps its
/// tolerances in metres sized for bodies of about one metre; our hero is 28 units tall.
inline constexpr float kUnitsPerMetre = 16;
/// Coordinates are clamped to this many units, so absurd values stay finite inside Box2D.
inline constexpr float kWorldLimit = 1e6f;

inline b2Vec2 ToB2(Vec2 v) { return {v.x / kUnitsPerMetre, v.y / kUnitsPerMetre}; }
inline Vec2 ToUnits(const b2Vec2& v) { return {v.x * kUnitsPerMetre, v.y * kUnitsPerMetre}; }
inline bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline Vec2 Clamped(Vec2 v) {
  return {std::clamp(v.x, -kWorldLimit, kWorldLimit), std::clamp(v.y, -kWorldLimit, kWorldLimit)};
}

/// One Box2D body: a Rigidbody2D's, or the own body of a collider that has none.
struct BodyState {
  b2Body* body = nullptr;  ///< Owned by the Box2D world.
  Physics2D* physics = nullptr;  ///< The service that made `body`.
  unsigned stepVersion = 0;   ///< Transform version seen by the last step (or written by it).
  unsigned queryVersion = 0;  ///< Transform version seen by the last query.
  bool stepped = false;       ///< Moves before the first step are placements, not motion.
  bool implicit = false;      ///< A collider's own body: static until code moves it.
  bool driven = false;        ///< Carried towards `target` by velocity during this step.
  b2Transform rest;           ///< Pose after the last step.
  b2Transform target;
  b2Vec2 savedVelocity{0, 0};
  float savedAngular = 0;
  b2Vec2 velocityBeforeStep{0, 0};
  b2Vec2 frozenPosition{0, 0};
  bool hasMovePosition = false, hasMoveRotation = false;
  b2Vec2 movePosition{0, 0};
  float moveRotation = 0;  ///< Radians.
  // Settings as last given to Box2D.
  bool applied = false;
  BodyType type = BodyType::Dynamic;
  float gravityScale = 1, mass = 1, linearDrag = 0, angularDrag = 0;
  bool fixedRotation = false, simulated = true;
};

struct ColliderState {
  unsigned long long id = 0;
  bool registered = false;
  Physics2D* physics = nullptr;  ///< The service it is registered with.
  Rigidbody2D* rb = nullptr;  ///< The body ridden on (cleared before it goes); null: `own`.
  b2Body* body = nullptr;     ///< Where the fixtures are.
  BodyState own;
  std::vector<b2Fixture*> fixtures;
  ColliderOutline built;
  Affine relative{0, 0, 0, 0, 0, 0};  ///< Object frame to body frame, in units.
  bool builtTrigger = false;
  float builtFriction = 0, builtBounciness = 0;
  int layer = 0;
  bool needsBuild = true;
  unsigned stamp = ~0u;        ///< Structure stamp when the body was chosen.
  unsigned seenVersion = ~0u;  ///< Transform version when `relative` was computed.
  size_t slot = 0;             ///< Index in Impl::colliders.
  /// Ids of colliders this one never meets as a solid (IgnoreCollision); kept while disabled.
  std::vector<unsigned long long> ignored;
};

/// The private state of components, for this folder's code.
struct Access {
  static ColliderState* Of(const Collider* c) { return c->state_.get(); }
  static BodyState* Of(const Rigidbody2D* r) { return r->state_.get(); }
};
inline ColliderState* St(const Collider* c) { return Access::Of(c); }
inline BodyState* St(const Rigidbody2D* r) { return Access::Of(r); }

inline Collider* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

struct PairKey {
  unsigned long long a = 0, b = 0;  ///< Collider ids, a < b.
  friend auto operator<=>(const PairKey&, const PairKey&) = default;
};
struct Pair {
  PairKey key;
  Ref<Collider> a, b;
};

}  // namespace eng::physics_detail

namespace eng {

struct Physics2D::Impl final : b2ContactFilter, b2ContactListener {
  Impl();
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  bool Collides(int layerA, int layerB) const;

  b2World world;
  std::vector<Collider*> colliders;
  std::vector<Rigidbody2D*> bodies;
  unsigned stamp = 0;  ///< Grows when a body comes or goes, so colliders choose their body again.
  /// The world's transform epoch at the last full query sync; ~0 when something was added since.
  unsigned long long syncedEpoch = ~0ull;
  unsigned long long nextId = 0;
  std::array<unsigned, Layers::kMax> masks{};
  std::vector<physics_detail::Pair> solids, triggers;  ///< Touching now, sorted by key.
  float lastDt = 1.0f / 60;
};

}  // namespace eng
