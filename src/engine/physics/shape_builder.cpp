// Collider outlines to Box2D shapes: boxes, circles, convex pieces of polygons, edge segments.
#include "engine/physics/shape_builder.h"

#include <algorithm>
#include <cmath>

namespace eng::physics_detail {
namespace {

/// Shapes thinner than this are left out (units).
constexpr float kMinExtent = 0.01f;
/// Corner rounding of boxes on dynamic bodies, at most a quarter of the smaller half-size (units).
constexpr float kAutoCornerRadius = 0.5f;
constexpr float kMaxCornerShare = 0.25f;
/// Vertices closer than this are one (units); Box2D itself welds at 0.04.
constexpr float kWeldDistance = 0.1f;
/// Pieces of smaller area are left out (units²).
constexpr float kMinArea = 0.01f;

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a, zero when all three are in line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Positive for counter-clockwise outlines. The corners (0,0), (2,0), (2,1), (0,1) sum to 4 and
// give 2.
float SignedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

std::vector<Vec2> Welded(const std::vector<Vec2>& in, bool closed) {
  std::vector<Vec2> out;
  for (Vec2 p : in) {
    if (!Finite(p)) continue;
    // Compares with the last kept point, not the last input, so a run of close points cannot
    // vanish altogether: 0, 0.06, 0.12 along a line keeps 0 and 0.12.
    if (!out.empty() && glm::length(p - out.back()) < kWeldDistance) continue;
    out.push_back(p);
  }
  // In a closed outline the end also meets the start, so points at the end that repeat the first
  // are dropped.
  if (closed)
    while (out.size() > 1 && glm::length(out.front() - out.back()) < kWeldDistance) out.pop_back();
  return out;
}

/// Convex hull, counter-clockwise, collinear points dropped.
std::vector<Vec2> Hull(std::vector<Vec2> p) {
  // The chains below need the points from left to right, with ties from bottom to top.
  std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (p.size() < 3) return p;
  std::vector<Vec2> h(2 * p.size());
  size_t k = 0;
  // Lower chain: a point that makes no left turn is taken off again.
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // Upper chain, from right to left. `t` keeps it from removing points of the finished lower
  // chain.
  for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The upper chain ends on the starting point, which is already in h[0].
  h.resize(k - 1);
  return h;
}

// Strict: a corner in a straight line fails too, and such an outline goes on to Triangles.
bool IsConvex(const std::vector<Vec2>& ccw) {
  for (size_t i = 0; i < ccw.size(); ++i)
    if (Cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) <= 0) return false;
  return true;
}

// Needs a counter-clockwise triangle; points on its edges count as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

/// Ear clipping of a simple counter-clockwise polygon; empty when it is not simple.
std::vector<std::array<Vec2, 3>> Triangles(std::vector<Vec2> p) {
  std::vector<std::array<Vec2, 3>> out;
  // Each pass removes one corner or gives up, so this bound is generous.
  size_t guard = p.size() * p.size() + 8;
  while (p.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < p.size(); ++i) {
      const Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
      // A reflex or flat corner cannot be an ear.
      if (Cross(a, b, c) <= 0) continue;
      bool ear = true;
      // Corners are told apart by value, so a second point at the same place as a, b or c does not
      // block the ear.
      for (const Vec2& q : p)
        if (q != a && q != b && q != c && InTriangle(q, a, b, c)) {
          ear = false;
          break;
        }
      if (!ear) continue;
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    // With no ear left to cut, the empty result sends Polygon to the hull.
    if (!clipped) return {};
  }
  if (p.size() == 3) out.push_back({p[0], p[1], p[2]});
  return out;
}

// Makes the fixtures of one collider with one shared definition. Polygon cuts an outline into
// pieces, Convex checks each piece, and Add hands it to Box2D and notes the fixture in `out`.
class Builder {
 public:
  Builder(Collider& c, b2Body& body, std::vector<b2Fixture*>& out) : body_(body), out_(out) {
    // Gives fixtures a mass in proportion to their area; ApplyMass scales the total afterwards.
    def_.density = 1;
    def_.friction = std::max(0.0f, c.friction);
    def_.restitution = std::clamp(c.bounciness, 0.0f, 1.0f);
    def_.isSensor = c.isTrigger;
    def_.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  }

  void Add(const b2Shape& shape) {
    // Box2D clones the shape when it creates the fixture, so a local shape will do.
    def_.shape = &shape;
    out_.push_back(body_.CreateFixture(&def_));
  }

  /// A convex counter-clockwise piece in body units, 3 to 8 corners.
  void Convex(const std::vector<Vec2>& ccw) {
    // The area is signed, so a clockwise piece is dropped like one that is too small.
    if (ccw.size() < 3 || ccw.size() > b2_maxPolygonVertices || SignedArea(ccw) < kMinArea) return;
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < ccw.size(); ++i) v[i] = ToB2(ccw[i]);
    b2PolygonShape shape;
    shape.Set(v, static_cast<int32>(ccw.size()));
    Add(shape);
  }

  void Polygon(std::vector<Vec2> pts) {
    pts = Welded(pts, true);
    if (pts.size() < 3) return;
    // The convexity test, the ear clipping and Convex all expect counter-clockwise order.
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    if (pts.size() <= b2_maxPolygonVertices && IsConvex(pts)) return Convex(pts);
    auto triangles = Triangles(pts);
    if (triangles.empty()) {  // not simple: its hull, in fans of at most 8 corners
      const auto hull = Hull(pts);
      if (hull.size() <= b2_maxPolygonVertices) return Convex(hull);
      // A hull of ten corners becomes eight triangles that share hull[0].
      for (size_t i = 1; i + 1 < hull.size(); ++i) Convex({hull[0], hull[i], hull[i + 1]});
      return;
    }
    for (auto& t : triangles) Convex({t[0], t[1], t[2]});
  }

 private:
  b2Body& body_;
  std::vector<b2Fixture*>& out_;
  b2FixtureDef def_;
};

}  // namespace

void BuildFixtures(Collider& c, b2Body& body, const ColliderOutline& o, const Affine& m, bool rounded,
                   std::vector<b2Fixture*>& out) {
  Builder build(c, body, out);
  const Vec2 u(m.a, m.b), v(m.c, m.d);
  // The lengths of the matrix columns are the scales along the collider's own x and y axes.
  const float lu = glm::length(u), lv = glm::length(v);
  if (!std::isfinite(lu) || !std::isfinite(lv)) return;
  switch (o.kind) {
    case ColliderOutline::Kind::Box: {
      const float ex = std::abs(o.size.x) / 2 * lu, ey = std::abs(o.size.y) / 2 * lv;
      // Written as a negated test so that a NaN size returns as well.
      if (!(ex * 2 >= kMinExtent && ey * 2 >= kMinExtent)) return;
      // Measured against both lengths, so the scale does not affect the test.
      const bool square = std::abs(glm::dot(u, v)) < 1e-4f * lu * lv;
      if (!square) {  // sheared by a rotated parent's uneven scale: a general quadrilateral
        const Vec2 h = o.size / 2.0f;
        build.Polygon({m.Apply(o.center + Vec2(-h.x, -h.y)), m.Apply(o.center + Vec2(h.x, -h.y)),
                       m.Apply(o.center + Vec2(h.x, h.y)), m.Apply(o.center + Vec2(-h.x, h.y))});
        return;
      }
      // A negative radius means automatic: rounded only if the caller asks for it.
      float r = o.radius < 0 ? (rounded ? kAutoCornerRadius : 0) : o.radius;
      // At most half the smaller half-size, so a box with half-sizes 4 and 0.6 gets 0.3.
      r = std::min(r, kMaxCornerShare * 2 * std::min(ex, ey));
      const float angle = std::atan2(u.y, u.x);
      b2PolygonShape shape;
      const Vec2 centre = m.Apply(o.center);
      // Box2D adds the radius around the polygon, so the core shrinks by it and the outside keeps
      // its size: half-sizes 4 and 1 with radius 0.5 leave a core of 3.5 and 0.5.
      const float coreX = std::max(ex - r, kMinExtent / 2), coreY = std::max(ey - r, kMinExtent / 2);
      shape.SetAsBox(coreX / kUnitsPerMetre, coreY / kUnitsPerMetre, ToB2(centre), angle);
      // Box2D's own polygon radius is the lower limit.
      if (r / kUnitsPerMetre > shape.m_radius) shape.m_radius = r / kUnitsPerMetre;
      build.Add(shape);
      return;
    }
    case ColliderOutline::Kind::Circle: {
      // Box2D has no ellipses, so the larger scale counts: radius 2 under scales 1 and 3 becomes
      // 6.
      const float radius = std::abs(o.radius) * std::max(lu, lv);
      if (!(radius * 2 >= kMinExtent)) return;
      b2CircleShape shape;
      shape.m_p = ToB2(m.Apply(o.center));
      shape.m_radius = radius / kUnitsPerMetre;
      build.Add(shape);
      return;
    }
    case ColliderOutline::Kind::Polygon: {
      std::vector<Vec2> pts;
      pts.reserve(o.points.size());
      for (Vec2 p : o.points) pts.push_back(m.Apply(p));
      build.Polygon(std::move(pts));
      return;
    }
    case ColliderOutline::Kind::Edges: {
      std::vector<Vec2> pts;
      for (Vec2 p : o.points) pts.push_back(m.Apply(p));
      // The chain is open, so its ends are not joined even where they meet.
      pts = Welded(pts, false);
      const float radius = std::abs(o.radius) * std::max(lu, lv) / kUnitsPerMetre;
      // Each neighbouring pair makes one segment; fewer than two points make none.
      for (size_t i = 0; i + 1 < pts.size(); ++i) {
        b2EdgeShape shape;
        shape.SetTwoSided(ToB2(pts[i]), ToB2(pts[i + 1]));
        shape.m_radius = std::max(shape.m_radius, radius);
        build.Add(shape);
      }
      return;
    }
  }
}

void ApplyMass(b2Body& body, float mass) {
  if (body.GetType() != b2_dynamicBody) return;
  // Starts from the mass of the fixtures, so that a mass set earlier does not enter the ratio
  // below.
  body.ResetMassData();
  b2MassData md;
  body.GetMassData(&md);
  if (body.GetFixtureList() && md.mass > 0) {
    // Inertia scales with mass: fixtures that weigh 4 with a wanted mass of 2 halve it.
    md.I *= mass / md.mass;
    md.mass = mass;
  } else {
    // Without usable fixtures there is no inertia to scale; with zero, Box2D does not let torques
    // turn the body.
    md = b2MassData{mass, b2Vec2(0, 0), 0};
  }
  body.SetMassData(&md);
}

}  // namespace eng::physics_detail
