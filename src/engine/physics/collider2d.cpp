// Colliders: their descriptions, outlines and registration with the world's physics.
#include "engine/physics/collider2d.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_state.h"

namespace eng {

using namespace physics_detail;

void Collider::Describe(Type<Collider>& type) {
  type.Field("offset", &Collider::offset)
      .Field("isTrigger", &Collider::isTrigger)
      .Field("friction", &Collider::friction)
      .Field("bounciness", &Collider::bounciness);
}

// The state exists from construction on, so the accessors below work before the first OnEnable: id
// 0, no body and no fixtures.
Collider::Collider() : state_(std::make_unique<ColliderState>()) {}

Collider::~Collider() {
  // Normally gone already (OnDisable); a world torn down without disable steps must not keep us.
  if (state_->registered && state_->physics) state_->physics->RemoveCollider(*this);
}

void Collider::OnEnable() { Physics2D::Of(world()).AddCollider(*this); }

void Collider::OnDisable() {
  if (auto* p = world().FindService<Physics2D>()) p->RemoveCollider(*this);
}

Rigidbody2D* Collider::attachedRigidbody() const { return state_->rb; }
GameObject& Collider::bodyObject() const {
  return state_->rb ? state_->rb->gameObject() : const_cast<Collider*>(this)->gameObject();
}

unsigned long long Collider::id() const { return state_->id; }

// Tests the fixtures as they stand and does not call SyncTransforms, so a transform moved since
// the last sync is not seen here.
bool Collider::OverlapPoint(Vec2 p) const {
  // Clamping cannot catch NaN, because std::clamp returns it unchanged, so such points are turned
  // away first.
  if (!Finite(p)) return false;
  for (b2Fixture* f : state_->fixtures)
    if (f->TestPoint(ToB2(Clamped(p)))) return true;
  return false;
}

// Merges the boxes of all fixtures under the body's current pose. Box2D counts a polygon's skin
// radius in its box, so the result can be slightly larger than the outline.
std::pair<Vec2, Vec2> Collider::bounds() const {
  if (state_->fixtures.empty() || !state_->body) return {{0, 0}, {0, 0}};
  b2AABB box;
  box.lowerBound.SetZero();
  box.upperBound.SetZero();
  // The first piece replaces the zero box instead of joining it. Otherwise the world origin would
  // be included, and a shape spanning x 100 to 110 would report 0 to 110.
  bool first = true;
  for (b2Fixture* f : state_->fixtures)
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      b2AABB piece;
      f->GetShape()->ComputeAABB(&piece, state_->body->GetTransform(), child);
      if (first)
        box = piece;
      else
        box.Combine(piece);
      first = false;
    }
  return {ToUnits(box.lowerBound), ToUnits(box.upperBound)};
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
  type.Base<Collider>().Field("size", &BoxCollider2D::size).Field("edgeRadius", &BoxCollider2D::edgeRadius);
}
ColliderOutline BoxCollider2D::outline() const {
  ColliderOutline o;
  o.kind = ColliderOutline::Kind::Box;
  o.center = offset;
  o.size = size;
  // A negative radius is passed on as it is; the outline does not resolve the automatic rounding.
  o.radius = edgeRadius;
  return o;
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
  type.Base<Collider>().Field("radius", &CircleCollider2D::radius);
}
ColliderOutline CircleCollider2D::outline() const {
  ColliderOutline o;
  o.kind = ColliderOutline::Kind::Circle;
  o.center = offset;
  o.radius = radius;
  return o;
}

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
  type.Base<Collider>().Field("points", &PolygonCollider2D::points);
}
ColliderOutline PolygonCollider2D::outline() const {
  ColliderOutline o;
  o.kind = ColliderOutline::Kind::Polygon;
  o.points.reserve(points.size());
  // The offset goes into the points and `center` stays zero: with offset (2, 0), the point (-0.5,
  // -0.5) becomes (1.5, -0.5). A changed offset therefore still makes two outlines compare
  // unequal.
  for (Vec2 p : points) o.points.push_back(p + offset);
  return o;
}

void EdgeCollider2D::Describe(Type<EdgeCollider2D>& type) {
  type.Base<Collider>().Field("points", &EdgeCollider2D::points).Field("edgeRadius", &EdgeCollider2D::edgeRadius);
}
ColliderOutline EdgeCollider2D::outline() const {
  ColliderOutline o;
  o.kind = ColliderOutline::Kind::Edges;
  o.radius = edgeRadius;
  o.points.reserve(points.size());
  for (Vec2 p : points) o.points.push_back(p + offset);
  return o;
}

}  // namespace eng
