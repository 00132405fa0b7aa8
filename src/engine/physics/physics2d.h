// The world's 2D physics: steps Box2D once a frame, keeps bodies and colliders in step with their
// transforms, reports contacts and triggers, answers line, box and circle queries by layer, and
// tells objects which particles struck them. One per world: `Physics2D::Of(world)`.
#pragma once

#include "engine/core/value.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr unsigned kAllLayers = ~0u;

/// A line query's hit; reads false when nothing was hit.
struct RaycastHit2D {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Vec2 point{0, 0};   ///< World units.
  Vec2 normal{0, 0};  ///< Of the struck surface; against the ray when it starts inside.
  float distance = 0;  ///< Units from the start.
  float fraction = 0;  ///< Of the line's length; 0 when it starts inside.
  explicit operator bool() const { return collider != nullptr; }
};

/// Which triggers a query sees.
enum class QueryTriggers { Include, Ignore };

/// A particle's path during one frame, in world units.
struct ParticleSegment {
  Vec2 from{0, 0};
  Vec2 to{0, 0};
};
struct ParticleHit {
  size_t segment = 0;  ///< Index into the segments asked about.
  RaycastHit2D hit;
};

/// Reads the `physics:` settings of content/project.yaml, e.g. {ignore: [[enemy, enemy]]}, into
/// the layer table that every new world starts from (layers must be defined first). Throws
/// LoadError on an unknown key or layer. An empty value restores "every pair collides".
void LoadPhysicsSettings(const Value& physics);

class Physics2D final : public WorldService {
 public:
  explicit Physics2D(World& world);
  ~Physics2D() override;
  static Physics2D& Of(World& world) { return world.Service<Physics2D>(); }

  // --- settings -----------------------------------------------------------------------------
  /// Gravity at gravity scale 1, units/s².
  Vec2 gravity() const;
  void SetGravity(Vec2 unitsPerSecond2);
  /// Switches the pair off (or back on); cheap to call every frame. Switching on while two
  /// colliders overlap pushes them apart over a few steps and begins a collision.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  void IgnoreLayerCollision(std::string_view a, std::string_view b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  /// Layers that `layer` collides with, as a mask.
  unsigned CollisionMask(int layer) const;
  /// Switches the solid contact of two colliders off (or back on), whatever their layers; their
  /// triggers still meet. Kept while either is disabled; a pet that follows its owner passes
  /// through him this way.
  void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
  bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

  // --- queries: they see this frame's moves; "first" is the nearest, then the oldest -------
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask = kAllLayers,
                       QueryTriggers triggers = QueryTriggers::Include);
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                       unsigned layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Include);
  RaycastHit2D Linecast(Vec2 from, Vec2 to, unsigned layerMask = kAllLayers,
                        QueryTriggers triggers = QueryTriggers::Include);
  std::vector<RaycastHit2D> LinecastAll(Vec2 from, Vec2 to, unsigned layerMask = kAllLayers,
                                        QueryTriggers triggers = QueryTriggers::Include);
  /// A rectangle given by two opposite corners in any order; zero height or width is allowed.
  Collider* OverlapArea(Vec2 cornerA, Vec2 cornerB, unsigned layerMask = kAllLayers,
                        QueryTriggers triggers = QueryTriggers::Include);
  std::vector<Collider*> OverlapAreaAll(Vec2 cornerA, Vec2 cornerB, unsigned layerMask = kAllLayers,
                                        QueryTriggers triggers = QueryTriggers::Include);
  /// A rectangle by centre, size and angle in degrees.
  Collider* OverlapBox(Vec2 center, Vec2 size, float angle, unsigned layerMask = kAllLayers,
                       QueryTriggers triggers = QueryTriggers::Include);
  std::vector<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, float angle, unsigned layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Include);
  Collider* OverlapCircle(Vec2 center, float radius, unsigned layerMask = kAllLayers,
                          QueryTriggers triggers = QueryTriggers::Include);
  std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, unsigned layerMask = kAllLayers,
                                          QueryTriggers triggers = QueryTriggers::Include);
  Collider* OverlapPoint(Vec2 point, unsigned layerMask = kAllLayers,
                         QueryTriggers triggers = QueryTriggers::Include);

  // --- particles ----------------------------------------------------------------------------
  /// Finds the first solid each segment strikes on the given layers and calls
  /// OnParticleCollision(emitter) once per struck object (and its body's object). Returns the
  /// hits, so the particle system can stop or bounce its particles.
  std::vector<ParticleHit> ReportParticleHits(GameObject& emitter, std::span<const ParticleSegment> segments,
                                              unsigned layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Ignore);

  /// Brings bodies and shapes up to date with transforms moved since the last step.
  void SyncTransforms();

  struct Impl;

 private:
  friend class Collider;
  friend class Rigidbody2D;
  void Step();
  void FrameEnd();
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody2D& rb);
  void RemoveBody(Rigidbody2D& rb);
  void ApplyBodySettings(Rigidbody2D& rb);
  std::vector<RaycastHit2D> Cast(Vec2 from, Vec2 to, unsigned layerMask, QueryTriggers triggers, bool firstOnly,
                                 bool sync = true);
  struct QueryShape;
  std::vector<Collider*> Overlap(const QueryShape& shape, unsigned layerMask, QueryTriggers triggers, bool firstOnly);

  World& world_;
  std::unique_ptr<Impl> impl_;
  int stepPhase_ = -1, endPhase_ = -1;
};

}  // namespace eng
