// The physics settings and layers: gravity, and which layers and colliders meet as solids.
#include "engine/physics/physics2d.h"

#include "engine/core/log.h"
#include "engine/core/run_context.h"
#include "engine/physics/box2d_state.h"
#include "engine/physics/physics_parts.h"

#include <algorithm>
#include <cmath>

namespace eng {

using namespace physics_detail;

namespace {

constexpr float kEarthGravity = 9.81f;  ///< Units/s² at gravity scale 1 (scaled per body).
/// Contacts whose normal is flatter than this (|normal.y|) are walls and sides: no friction,
/// so nobody sticks to a wall while pushing into it.
constexpr float kWallNormalY = 0.7f;

/// The project's table of which layers meet, every pair until the project is read; the run
/// context's, so a fresh context starts with every pair.
struct ProjectMasks {
  std::array<unsigned, Layers::kMax> masks = [] {
    std::array<unsigned, Layers::kMax> m;
    m.fill(~0u);
    return m;
  }();
};
std::array<unsigned, Layers::kMax>& DefaultMasks() { return RunContext::Current().Part<ProjectMasks>().masks; }

}  // namespace

namespace physics_detail {

int LayerSlot(int layer) { return layer >= 0 && layer < Layers::kMax ? layer : 0; }

}  // namespace physics_detail

void LoadPhysicsSettings(const Value& physics) {
  auto masks = DefaultMasks();
  masks.fill(~0u);
  if (!physics.IsNull()) {
    if (!physics.IsMap()) throw LoadError(physics.mark(), "physics settings must be a map");
    for (auto& [key, v] : physics.Entries()) {
      if (key != "ignore") throw LoadError(v.mark(), "unknown physics setting '" + key + "'");
      for (const Value& pair : v.Items()) {
        if (pair.size() != 2) throw LoadError(pair.mark(), "a pair of layer names is expected");
        const int a = Layers::Index(pair.Items()[0].AsString());
        const int b = Layers::Index(pair.Items()[1].AsString());
        if (a < 0) throw LoadError(pair.Items()[0].mark(), "unknown layer '" + pair.Items()[0].AsString() + "'");
        if (b < 0) throw LoadError(pair.Items()[1].mark(), "unknown layer '" + pair.Items()[1].AsString() + "'");
        masks[static_cast<size_t>(a)] &= ~(1u << b);
        masks[static_cast<size_t>(b)] &= ~(1u << a);
      }
    }
  }
  DefaultMasks() = masks;
}

Physics2D::Impl::Impl() : world(b2Vec2(0, -kEarthGravity / kUnitsPerMetre)) {
  masks = DefaultMasks();
  world.SetContactFilter(this);
  world.SetContactListener(this);
}

bool Physics2D::Impl::Collides(int layerA, int layerB) const {
  return (masks[static_cast<size_t>(LayerSlot(layerA))] >> LayerSlot(layerB)) & 1u;
}

bool Physics2D::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Triggers are found by our own overlap pass (Box2D sensors miss kinematic pairs).
  if (a->IsSensor() || b->IsSensor()) return false;
  const ColliderState* sa = St(ColliderOf(a));
  const ColliderState* sb = St(ColliderOf(b));
  if (!sa->ignored.empty() && std::find(sa->ignored.begin(), sa->ignored.end(), sb->id) != sa->ignored.end())
    return false;
  return Collides(sa->layer, sb->layer);
}

void Physics2D::Impl::PreSolve(b2Contact* contact, const b2Manifold*) {
  b2WorldManifold m;
  contact->GetWorldManifold(&m);
  if (std::abs(m.normal.y) < kWallNormalY)
    contact->SetFriction(0);
  else
    contact->ResetFriction();
}

Vec2 Physics2D::gravity() const { return ToUnits(impl_->world.GetGravity()); }
void Physics2D::SetGravity(Vec2 g) {
  if (Finite(g)) impl_->world.SetGravity(ToB2(g));
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || b < 0 || a >= Layers::kMax || b >= Layers::kMax) return;
  if (GetIgnoreLayerCollision(a, b) == ignore) return;
  auto& m = impl_->masks;
  if (ignore) {
    m[static_cast<size_t>(a)] &= ~(1u << b);
    m[static_cast<size_t>(b)] &= ~(1u << a);
  } else {
    m[static_cast<size_t>(a)] |= 1u << b;
    m[static_cast<size_t>(b)] |= 1u << a;
  }
  // Box2D filters pairs when they first meet: ask it again for every fixture of the two layers.
  for (Collider* c : impl_->colliders) {
    auto& st = *St(c);
    if (st.layer != a && st.layer != b) continue;
    for (b2Fixture* f : st.fixtures) f->Refilter();
    if (st.body) st.body->SetAwake(true);
  }
}

void Physics2D::IgnoreLayerCollision(std::string_view a, std::string_view b, bool ignore) {
  const int ia = Layers::Index(a), ib = Layers::Index(b);
  if (ia < 0 || ib < 0) {
    log::Error("IgnoreLayerCollision: unknown layer '{}'", ia < 0 ? a : b);
    return;
  }
  IgnoreLayerCollision(ia, ib, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) const { return !impl_->Collides(a, b); }

void Physics2D::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
  if (&a == &b || GetIgnoreCollision(a, b) == ignore) return;
  ColliderState* sa = St(&a);
  ColliderState* sb = St(&b);
  for (ColliderState* st : {sa, sb})
    if (st->id == 0) st->id = ++impl_->nextId;  // not yet enabled
  for (auto [from, to] : {std::pair{sa, sb}, std::pair{sb, sa}}) {
    if (ignore)
      from->ignored.push_back(to->id);
    else
      std::erase(from->ignored, to->id);
  }
  for (ColliderState* st : {sa, sb})
    for (b2Fixture* f : st->fixtures) f->Refilter();
}

bool Physics2D::GetIgnoreCollision(const Collider& a, const Collider& b) const {
  const ColliderState* sa = St(&a);
  return St(&b)->id != 0 && std::find(sa->ignored.begin(), sa->ignored.end(), St(&b)->id) != sa->ignored.end();
}

unsigned Physics2D::CollisionMask(int layer) const { return impl_->masks[static_cast<size_t>(LayerSlot(layer))]; }

}  // namespace eng
