// Physics queries: rays, lines, boxes, circles and points, nearest first, seeing this frame's moves.
#include "engine/physics/physics2d.h"

#include "engine/core/log.h"
#include "engine/physics/box2d_state.h"
#include "engine/physics/physics_parts.h"

#include <algorithm>
#include <cmath>

namespace eng {

using namespace physics_detail;

namespace {

/// Casts and overlaps ask for at least this much length or size (units).
constexpr float kMinQueryExtent = 1e-3f;

// Bit n of the mask stands for layer n: a mask of 6 (binary 110) accepts layers 1 and 2 and
// refuses layer 0. Triggers are refused first when the caller ignores them.
bool Accepts(const Collider* c, unsigned mask, QueryTriggers triggers) {
  if (triggers == QueryTriggers::Ignore && c->isTrigger) return false;
  return (mask >> St(c)->layer) & 1u;
}

// The distance comes from the fraction of the whole line: a hit at fraction 0.25 of an 8 unit line
// is 2 units away.
RaycastHit2D MakeHit(Collider* c, Vec2 point, Vec2 normal, float fraction, float length) {
  RaycastHit2D h;
  h.collider = c;
  h.gameObject = &c->gameObject();
  h.rigidbody = St(c)->rb;
  h.point = point;
  h.normal = normal;
  h.fraction = fraction;
  h.distance = fraction * length;
  return h;
}

// Gathers what a ray crosses, in the order Box2D's tree visits it, which is not by distance. Cast
// sorts the result.
class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(unsigned mask, QueryTriggers triggers, float length, std::vector<RaycastHit2D>& hits)
      : mask_(mask), triggers_(triggers), length_(length), hits_(hits) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
    Collider* c = ColliderOf(f);
    if (!Accepts(c, mask_, triggers_)) return -1;  // pass through it
    // The point is converted to units, but the normal is a plain direction and keeps its length of
    // 1.
    hits_.push_back(MakeHit(c, ToUnits(p), Vec2(n.x, n.y), fraction, length_));
    return 1;  // keep going: every hit is wanted, sorted afterwards
  }

 private:
  unsigned mask_;
  QueryTriggers triggers_;
  float length_;
  std::vector<RaycastHit2D>& hits_;
};

/// Fixtures that contain a point (a line starting inside them hits them at fraction 0).
class PointCollector final : public b2QueryCallback {
 public:
  PointCollector(b2Vec2 p, unsigned mask, QueryTriggers triggers, std::vector<Collider*>& out)
      : p_(p), mask_(mask), triggers_(triggers), out_(out) {}
  // The tree reports fixtures whose bounding box holds the point, so TestPoint makes the exact
  // test. Returning true keeps the query going, since several colliders may share the point.
  bool ReportFixture(b2Fixture* f) override {
    Collider* c = ColliderOf(f);
    if (Accepts(c, mask_, triggers_) && f->TestPoint(p_)) out_.push_back(c);
    return true;
  }

 private:
  b2Vec2 p_;
  unsigned mask_;
  QueryTriggers triggers_;
  std::vector<Collider*>& out_;
};

// Distance from a world point to one child of a fixture, in Box2D's units. The point is a shape of
// one vertex and no radius, already in world space, hence the identity transform. Radii count, so
// a point inside a circle is at distance 0.
float DistanceToFixture(b2Vec2 point, b2Fixture* f, int child) {
  b2DistanceInput in;
  in.proxyA.Set(&point, 1, 0);
  in.proxyB.Set(f->GetShape(), child);
  in.transformA.SetIdentity();
  in.transformB = f->GetBody()->GetTransform();
  in.useRadii = true;
  b2SimplexCache cache;
  // An empty cache tells b2Distance to start afresh; the struct is not initialised, so without
  // this it would read garbage.
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  return out.distance;
}

}  // namespace

// What an overlap query asks about: a shape, its pose and the point distances are measured from,
// in Box2D's units. The shape is only borrowed and must outlive the call to Overlap.
struct Physics2D::QueryShape {
  const b2Shape* shape;
  b2Transform xf;
  b2Vec2 centre;
};

namespace {

// Box2D's tree proposes fixtures by bounding box; this keeps the accepted ones whose shape really
// overlaps, with their distance from the query's centre for sorting.
class OverlapCollector final : public b2QueryCallback {
 public:
  struct Found {
    Collider* collider;
    float distance;
  };
  OverlapCollector(const b2Shape& shape, const b2Transform& xf, b2Vec2 centre, unsigned mask,
                   QueryTriggers triggers)
      : shape_(shape), xf_(xf), centre_(centre), mask_(mask), triggers_(triggers) {}
  bool ReportFixture(b2Fixture* f) override {
    Collider* c = ColliderOf(f);
    if (!Accepts(c, mask_, triggers_)) return true;
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
      if (b2TestOverlap(&shape_, 0, f->GetShape(), child, xf_, f->GetBody()->GetTransform())) {
        found.push_back({c, DistanceToFixture(centre_, f, child)});
        // One touching child is enough: a chain has a child per edge and would otherwise be listed
        // once for each edge touched.
        break;
      }
    return true;
  }
  std::vector<Found> found;

 private:
  const b2Shape& shape_;
  b2Transform xf_;
  b2Vec2 centre_;
  unsigned mask_;
  QueryTriggers triggers_;
};

}  // namespace

// Every ray and line query ends here. A ray cast finds the shapes ahead, a point query adds those
// around the start, and the two lists are sorted and reduced to one hit per collider. A line with
// a NaN or infinite end hits nothing.
std::vector<RaycastHit2D> Physics2D::Cast(Vec2 from, Vec2 to, unsigned mask, QueryTriggers triggers, bool firstOnly,
                                          bool sync) {
  std::vector<RaycastHit2D> hits;
  if (!Finite(from) || !Finite(to)) return hits;
  from = Clamped(from);
  to = Clamped(to);
  if (sync) SyncTransforms();
  const float length = glm::length(to - from);
  // Box2D asserts on a ray of no length, so a line of 0.001 units or less gets only the point test
  // below.
  if (length > kMinQueryExtent) {
    RayCollector rays(mask, triggers, length, hits);
    impl_->world.RayCast(&rays, ToB2(from), ToB2(to));
  }
  // Box2D's rays do not see shapes they start in.
  std::vector<Collider*> inside;
  PointCollector points(ToB2(from), mask, triggers, inside);
  b2AABB box;
  // A box of zero size at the start point: the tree returns what might contain it.
  box.lowerBound = box.upperBound = ToB2(from);
  impl_->world.QueryAABB(&points, box);
  // A shape around the start has no surface point to report, so its normal points back along the
  // line, or is zero when the line is too short to have a direction.
  const Vec2 back = length > kMinQueryExtent ? (from - to) / length : Vec2(0, 0);
  for (Collider* c : inside) hits.push_back(MakeHit(c, from, back, 0, length));

  // Nearest first; equal fractions, such as several shapes around the start, go by collider id so
  // the order does not depend on the tree.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
    if (x.fraction != y.fraction) return x.fraction < y.fraction;
    return x.collider->id() < y.collider->id();
  });
  // A collider may have several fixtures. As the list is sorted, the first hit seen is its
  // nearest: A at 0.2, B at 0.3, A at 0.6 leaves A and B.
  std::vector<RaycastHit2D> unique;  // one hit per collider, its nearest
  for (auto& h : hits) {
    if (std::any_of(unique.begin(), unique.end(), [&](const RaycastHit2D& u) { return u.collider == h.collider; }))
      continue;
    unique.push_back(h);
    // Stopping is only right after the sort, when the first entry is the nearest one.
    if (firstOnly) break;
  }
  return unique;
}

namespace {
// Direction may have any length: (3, 4) with distance 10 is divided by 5 and ends at (6, 8) from
// the origin. A zero or non-finite direction gives the origin back, which makes Cast a point test.
Vec2 RayEnd(Vec2 origin, Vec2 direction, float distance) {
  const float len = glm::length(direction);
  if (!(len > 0) || !std::isfinite(len)) return origin;
  // Written as a negation so that NaN becomes 0 too, like a negative distance.
  if (!(distance >= 0)) distance = 0;
  // An infinite distance is brought down to a finite one; otherwise the end would be infinite and
  // Cast would return nothing.
  distance = std::min(distance, 4 * kWorldLimit);
  return origin + direction / len * distance;
}
}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned mask, QueryTriggers t) {
  auto hits = Cast(origin, RayEnd(origin, direction, distance), mask, t, true);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, unsigned mask,
                                                QueryTriggers t) {
  return Cast(origin, RayEnd(origin, direction, distance), mask, t, false);
}

RaycastHit2D Physics2D::Linecast(Vec2 from, Vec2 to, unsigned mask, QueryTriggers t) {
  auto hits = Cast(from, to, mask, t, true);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 from, Vec2 to, unsigned mask, QueryTriggers t) {
  return Cast(from, to, mask, t, false);
}

// Finds candidates by the shape's bounding box, tests them exactly in the collector, then lists
// each collider once, nearest to the query's centre first and by id when distances tie.
std::vector<Collider*> Physics2D::Overlap(const QueryShape& q, unsigned mask, QueryTriggers triggers, bool firstOnly) {
  SyncTransforms();
  OverlapCollector collect(*q.shape, q.xf, q.centre, mask, triggers);
  b2AABB box;
  q.shape->ComputeAABB(&box, q.xf, 0);
  impl_->world.QueryAABB(&collect, box);
  auto& found = collect.found;
  std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->id() < y.collider->id();
  });
  std::vector<Collider*> out;
  for (auto& f : found) {
    // A collider with several fixtures keeps its first, nearest place.
    if (std::find(out.begin(), out.end(), f.collider) != out.end()) continue;
    out.push_back(f.collider);
    if (firstOnly) break;
  }
  return out;
}

std::vector<Collider*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, unsigned mask, QueryTriggers t) {
  if (!Finite(center) || !Finite(size) || !std::isfinite(angle)) return {};
  center = Clamped(center);
  // Size may be negative or zero: (-4, 0) gives half extents of (2, 0.001), so a flat box still
  // finds things.
  const Vec2 half = glm::max(glm::min(glm::abs(size), Vec2(kWorldLimit)) / 2.0f, Vec2(kMinQueryExtent));
  b2PolygonShape box;
  box.SetAsBox(half.x / kUnitsPerMetre, half.y / kUnitsPerMetre);
  // Polygons carry a thin skin that the overlap test counts; without it the box reaches no further
  // than its size.
  box.m_radius = 0;
  b2Transform xf;
  xf.Set(ToB2(center), angle * kDegToRad);
  return Overlap({&box, xf, ToB2(center)}, mask, t, false);
}

Collider* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, unsigned mask, QueryTriggers t) {
  auto all = OverlapBoxAll(center, size, angle, mask, t);
  return all.empty() ? nullptr : all.front();
}

// The corners may come in any order: (5, 1) and (1, 3) give centre (3, 2) and size (-4, 2), whose
// sign OverlapBoxAll drops.
std::vector<Collider*> Physics2D::OverlapAreaAll(Vec2 a, Vec2 b, unsigned mask, QueryTriggers t) {
  return OverlapBoxAll((a + b) / 2.0f, b - a, 0, mask, t);
}

Collider* Physics2D::OverlapArea(Vec2 a, Vec2 b, unsigned mask, QueryTriggers t) {
  auto all = OverlapAreaAll(a, b, mask, t);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics2D::OverlapCircleAll(Vec2 center, float radius, unsigned mask, QueryTriggers t) {
  if (!Finite(center) || !std::isfinite(radius)) return {};
  center = Clamped(center);
  b2CircleShape circle;
  // A negative radius counts as its absolute value, and zero becomes the smallest extent.
  circle.m_radius = std::clamp(std::abs(radius), kMinQueryExtent, kWorldLimit) / kUnitsPerMetre;
  b2Transform xf;
  xf.Set(ToB2(center), 0);
  return Overlap({&circle, xf, ToB2(center)}, mask, t, false);
}

Collider* Physics2D::OverlapCircle(Vec2 center, float radius, unsigned mask, QueryTriggers t) {
  auto all = OverlapCircleAll(center, radius, mask, t);
  return all.empty() ? nullptr : all.front();
}

Collider* Physics2D::OverlapPoint(Vec2 point, unsigned mask, QueryTriggers t) {
  if (!Finite(point)) return nullptr;
  SyncTransforms();
  std::vector<Collider*> inside;
  PointCollector points(ToB2(Clamped(point)), mask, t, inside);
  b2AABB box;
  box.lowerBound = box.upperBound = ToB2(Clamped(point));
  impl_->world.QueryAABB(&points, box);
  if (inside.empty()) return nullptr;
  // Colliders that contain the point have no distance to compare, so the lowest id wins and the
  // answer is repeatable.
  return *std::min_element(inside.begin(), inside.end(),
                           [](const Collider* x, const Collider* y) { return x->id() < y->id(); });
}

}  // namespace eng
