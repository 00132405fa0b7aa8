// Colliders: the solid or trigger shapes of objects (box, circle, polygon, edge chain). They follow
// their object's position, rotation, mirroring and scale, and ride on the nearest Rigidbody2D of
// their object or its ancestors; without one they are static (or kinematic once moved by code).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

#include <memory>
#include <vector>

namespace eng {

class Physics2D;
class Rigidbody2D;
namespace physics_detail {
struct ColliderState;
struct Access;
}

/// A collider's shape in its object's local units, before the object's scale and rotation.
struct ColliderOutline {
  enum class Kind { Box, Circle, Polygon, Edges };
  Kind kind = Kind::Box;
  Vec2 center{0, 0};  ///< Box and circle centre (the offset).
  Vec2 size{0, 0};    ///< Box width and height.
  float radius = 0;   ///< Circle radius; rounding of edges.
  std::vector<Vec2> points;  ///< Polygon outline or edge chain, offset included.
  friend bool operator==(const ColliderOutline&, const ColliderOutline&) = default;
};

/// One point where two solid colliders touch, in world units.
struct ContactPoint2D {
  Vec2 point{0, 0};
  Vec2 normal{0, 0};  ///< Points from the other collider towards this one.
};

/// What a solid contact tells each of its two objects (OnCollisionEnter / Stay / Exit).
/// The pointers are valid during the call only.
struct Collision {
  Collider* collider = nullptr;       ///< The other collider.
  GameObject* gameObject = nullptr;   ///< The other collider's object.
  Rigidbody2D* rigidbody = nullptr;   ///< The other side's body, or null when it is static.
  Collider* otherCollider = nullptr;  ///< This side's collider.
  std::vector<ContactPoint2D> contacts;  ///< Empty on exit.
  Vec2 normal{0, 0};            ///< Average contact normal, from the other collider towards this one.
  Vec2 relativeVelocity{0, 0};  ///< The other side's velocity minus this side's, units/s, before the step.
};

class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);
  Collider();
  ~Collider() override;

  /// The body this collider rides on (own object or nearest ancestor), or null when static.
  Rigidbody2D* attachedRigidbody() const;
  /// What the collider belongs to as a whole: its body's object, else its own (a hero's or an
  /// enemy's hit box may sit on a child of the object that carries the body).
  GameObject& bodyObject() const;
  /// True when the world point lies inside the shape (edges have no inside).
  bool OverlapPoint(Vec2 worldPoint) const;
  /// World-space bounding box of the shape, min and max corners; both zero when it has no shape.
  std::pair<Vec2, Vec2> bounds() const;
  /// The shape as the object sees it; subclasses give their own.
  virtual ColliderOutline outline() const = 0;
  /// Creation order in this world; the tie-breaker of every query.
  unsigned long long id() const;

  Vec2 offset{0, 0};       ///< Units, in the object's local frame.
  bool isTrigger = false;  ///< Reports overlaps instead of pushing.
  float friction = 0.4f;   ///< Against floors; contacts against walls and sides have none.
  float bounciness = 0;    ///< Restitution, 0..1.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  friend struct physics_detail::Access;
  std::unique_ptr<physics_detail::ColliderState> state_;
};

class BoxCollider2D final : public Collider {
 public:
  static void Describe(Type<BoxCollider2D>& type);
  ColliderOutline outline() const override;
  Vec2 size{1, 1};  ///< Units.
  /// Rounds the corners by this many units (on bodies; static boxes stay square).
  float edgeRadius = -1;  ///< Negative: a small automatic rounding on dynamic bodies.
};

class CircleCollider2D final : public Collider {
 public:
  static void Describe(Type<CircleCollider2D>& type);
  ColliderOutline outline() const override;
  float radius = 0.5f;  ///< Units; scaled by the larger of the object's x and y scale.
};

/// A closed outline, convex or not (concave ones are cut into triangles).
class PolygonCollider2D final : public Collider {
 public:
  static void Describe(Type<PolygonCollider2D>& type);
  ColliderOutline outline() const override;
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

/// An open chain of segments, solid from both sides.
class EdgeCollider2D final : public Collider {
 public:
  static void Describe(Type<EdgeCollider2D>& type);
  ColliderOutline outline() const override;
  std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
  float edgeRadius = 0;  ///< Units of rounding around the chain.
};

}  // namespace eng
