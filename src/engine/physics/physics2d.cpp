// The world's 2D physics over Box2D: syncing with transforms, the step, contacts and triggers.
#include "engine/physics/physics2d.h"

#include "engine/core/log.h"
#include "engine/physics/box2d_state.h"
#include "engine/physics/shape_builder.h"

#include <algorithm>
#include <cmath>

namespace eng {

using namespace physics_detail;

namespace {

constexpr float kEarthGravity = 9.81f;  ///< Units/s² at gravity scale 1 (scaled per body).
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Contacts whose normal is flatter than this (|normal.y|) are walls and sides: no friction,
/// so nobody sticks to a wall while pushing into it.
constexpr float kWallNormalY = 0.7f;
/// Speeds below these on a body at contact rest read as exactly zero (units/s, degrees/s).
constexpr float kRestSpeed = 0.05f;
constexpr float kRestSpin = 0.05f;
/// A move by code longer than this in one step is a placement, not a motion that pushes (units).
constexpr float kTeleportDistance = 24;
/// Relative poses closer than this are the same (units and unitless).
constexpr float kPoseTolerance = 1e-4f;

std::array<unsigned, Layers::kMax>& DefaultMasks() {
  static std::array<unsigned, Layers::kMax> masks = [] {
    std::array<unsigned, Layers::kMax> m;
    m.fill(~0u);
    return m;
  }();
  return masks;
}

int LayerSlot(int layer) { return layer >= 0 && layer < Layers::kMax ? layer : 0; }

/// The rigid frame (position, visible rotation) of a transform, in units.
Affine FrameOf(const Transform& t) {
  const Vec3 p = t.position();
  const float r = t.rotation() * kDegToRad;
  return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), p.x, p.y};
}

Affine InverseRigid(const Affine& f) {
  return {f.a, f.c, f.b, f.d, -(f.a * f.tx + f.b * f.ty), -(f.c * f.tx + f.d * f.ty)};
}

bool Near(const Affine& x, const Affine& y) {
  return std::abs(x.a - y.a) < kPoseTolerance && std::abs(x.b - y.b) < kPoseTolerance &&
         std::abs(x.c - y.c) < kPoseTolerance && std::abs(x.d - y.d) < kPoseTolerance &&
         std::abs(x.tx - y.tx) < kPoseTolerance && std::abs(x.ty - y.ty) < kPoseTolerance;
}

/// The Box2D pose of a transform; false when it is not finite.
bool PoseOf(const Transform& t, b2Transform& out) {
  const Vec3 p = t.position();
  const float angle = t.rotation() * kDegToRad;
  if (!Finite(Vec2(p)) || !std::isfinite(angle)) return false;
  out.Set(ToB2(Clamped(Vec2(p))), angle);
  return true;
}

float WrapPi(float a) {
  while (a > b2_pi) a -= 2 * b2_pi;
  while (a < -b2_pi) a += 2 * b2_pi;
  return a;
}

b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

/// Starts carrying a body from its resting pose to `target` by velocity during the next step.
void Drive(BodyState& b, const b2Transform& target, float dt) {
  b2Body* body = b.body;
  if (!b.driven) {
    b.savedVelocity = body->GetLinearVelocity();
    b.savedAngular = body->GetAngularVelocity();
  }
  body->SetTransform(b.rest.p, b.rest.q.GetAngle());
  b.driven = true;
  b.target = target;
  body->SetLinearVelocity((1.0f / dt) * (target.p - b.rest.p));
  body->SetAngularVelocity(WrapPi(target.q.GetAngle() - b.rest.q.GetAngle()) / dt);
  body->SetAwake(true);
}

void Place(BodyState& b, const b2Transform& pose) {
  b.body->SetTransform(pose.p, pose.q.GetAngle());
  b.body->SetAwake(true);
  b.rest = pose;
}

/// Before a step: follows a transform moved by code since the last step.
void PreStepBody(BodyState& b, const Transform& t, float dt) {
  b2Body* body = b.body;
  if (!body) return;
  b.velocityBeforeStep = body->GetLinearVelocity();
  const unsigned version = t.version();
  if (version != b.stepVersion) {
    b2Transform target;
    const bool ok = PoseOf(t, target);  // makes the transform clean, so its version is stable
    b.stepVersion = b.queryVersion = version;
    if (ok) {
      const b2BodyType type = body->GetType();
      const bool teleport = (target.p - b.rest.p).Length() * kUnitsPerMetre > kTeleportDistance;
      if (type == b2_dynamicBody || !b.stepped || teleport || (type == b2_staticBody && !b.implicit)) {
        Place(b, target);
      } else {
        // A solid moved by code (tween, clip) carries and pushes bodies on the way.
        if (type == b2_staticBody) body->SetType(b2_kinematicBody);
        Drive(b, target, dt);
      }
    }
  }
  if (b.hasMovePosition || b.hasMoveRotation) {
    b2Transform target = b.driven ? b.target : body->GetTransform();
    if (b.hasMovePosition) target.p = b.movePosition;
    if (b.hasMoveRotation) target.q.Set(b.moveRotation);
    b.rest = body->GetTransform();
    Drive(b, target, dt);
    b.hasMovePosition = b.hasMoveRotation = false;
  }
}

/// Between steps: shows a query this frame's moves, without disturbing the next step's motion.
void QuerySyncBody(BodyState& b, const Transform& t) {
  if (!b.body) return;
  const unsigned version = t.version();
  if (version == b.queryVersion) return;
  b2Transform pose;
  if (PoseOf(t, pose)) {
    b.body->SetTransform(pose.p, pose.q.GetAngle());
    if (b.body->GetType() == b2_dynamicBody) b.rest = pose;
  }
  b.queryVersion = version;
}

/// After a step: ends a carried move, or writes a moving body back to its transform.
void PostStepBody(BodyState& b, Transform& t, bool writeRotation) {
  b2Body* body = b.body;
  if (!body) return;
  b.stepped = true;
  if (b.driven) {
    body->SetTransform(b.target.p, b.target.q.GetAngle());
    body->SetLinearVelocity(b.savedVelocity);
    body->SetAngularVelocity(b.savedAngular);
    b.driven = false;
    b.rest = b.target;
    return;
  }
  if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) return;
  const b2Transform& now = body->GetTransform();
  const bool movedP = now.p.x != b.rest.p.x || now.p.y != b.rest.p.y;
  const bool movedQ = writeRotation && now.q.GetAngle() != b.rest.q.GetAngle();
  b.rest = now;
  if (!movedP && !movedQ) return;
  if (movedP) t.SetPosition(Vec3(ToUnits(now.p), t.position().z));
  if (movedQ) t.SetRotation(now.q.GetAngle() * kRadToDeg);
  (void)t.World();
  b.stepVersion = b.queryVersion = t.version();
}

bool TouchingSolid(b2Body* body) {
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next)
    if (e->contact->IsTouching() && e->contact->IsEnabled()) return true;
  return false;
}

Rigidbody2D* NearestBody(Collider& c) {
  for (GameObject* o = &c.gameObject(); o; o = o->parent())
    if (auto* rb = o->GetComponent<Rigidbody2D>()) {
      if (rb->isActiveAndEnabled()) return rb;
    }
  return nullptr;
}

}  // namespace

// --- settings ----------------------------------------------------------------------------------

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

Physics2D::Physics2D(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
  stepPhase_ = world_.OnPhase(Phase::Physics, [this] { Step(); });
  endPhase_ = world_.OnPhase(Phase::FrameEnd, [this] { FrameEnd(); });
}

Physics2D::~Physics2D() {
  world_.RemovePhase(stepPhase_);
  world_.RemovePhase(endPhase_);
  // Components that outlive the service (they should not) must not reach into a dead Box2D world.
  for (Collider* c : impl_->colliders) {
    St(c)->registered = false;
    St(c)->fixtures.clear();
    St(c)->body = St(c)->own.body = nullptr;
    St(c)->rb = nullptr;
  }
  for (Rigidbody2D* rb : impl_->bodies) St(rb)->body = nullptr;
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

// --- registration ------------------------------------------------------------------------------

void Physics2D::AddCollider(Collider& c) {
  impl_->syncedEpoch = ~0ull;
  auto& st = *St(&c);
  if (st.registered) return;
  if (st.id == 0) st.id = ++impl_->nextId;
  st.registered = true;
  st.physics = this;
  st.needsBuild = true;
  st.stamp = ~0u;
  st.seenVersion = ~0u;
  st.slot = impl_->colliders.size();
  impl_->colliders.push_back(&c);
}

namespace {
void DestroyFixtures(ColliderState& st) {
  for (b2Fixture* f : st.fixtures) st.body->DestroyFixture(f);
  st.fixtures.clear();
}
}  // namespace

void Physics2D::RemoveCollider(Collider& c) {
  impl_->syncedEpoch = ~0ull;
  auto& st = *St(&c);
  if (!st.registered) return;
  if (st.body) DestroyFixtures(st);
  if (st.own.body) impl_->world.DestroyBody(st.own.body);
  st.own.body = nullptr;
  st.body = nullptr;
  st.rb = nullptr;
  st.registered = false;
  auto& list = impl_->colliders;
  list[st.slot] = list.back();
  St(list[st.slot])->slot = st.slot;
  list.pop_back();
}

void Physics2D::AddBody(Rigidbody2D& rb) {
  impl_->syncedEpoch = ~0ull;
  auto& b = *St(&rb);
  if (b.body) return;
  b2BodyDef def;
  b2Transform pose;
  if (!PoseOf(rb.transform(), pose)) pose.SetIdentity();
  def.position = pose.p;
  def.angle = pose.q.GetAngle();
  def.type = ToB2(rb.bodyType);
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.body = impl_->world.CreateBody(&def);
  b.physics = this;
  b.rest = pose;
  b.stepVersion = b.queryVersion = rb.transform().version();
  b.stepped = false;
  b.driven = false;
  b.applied = false;
  ApplyBodySettings(rb);
  impl_->bodies.push_back(&rb);
  ++impl_->stamp;
}

void Physics2D::RemoveBody(Rigidbody2D& rb) {
  impl_->syncedEpoch = ~0ull;
  auto& b = *St(&rb);
  if (!b.body) return;
  for (Collider* c : impl_->colliders) {
    auto& st = *St(c);
    if (st.rb != &rb) continue;
    DestroyFixtures(st);
    st.rb = nullptr;
    st.body = nullptr;
    st.stamp = ~0u;
  }
  impl_->world.DestroyBody(b.body);
  b.body = nullptr;
  std::erase(impl_->bodies, &rb);
  ++impl_->stamp;
}

void Physics2D::ApplyBodySettings(Rigidbody2D& rb) {
  auto& b = *St(&rb);
  b2Body* body = b.body;
  if (!body) return;
  const float mass = MassOf(rb);
  bool massDirty = !b.applied;
  if (!b.applied || b.type != rb.bodyType) {
    const bool wasKinematic = b.applied && b.type == BodyType::Kinematic;
    body->SetType(ToB2(rb.bodyType));
    if (b.applied && (rb.bodyType == BodyType::Kinematic || wasKinematic)) {
      // Turning kinematic stops a body; turning dynamic again starts it at rest.
      body->SetLinearVelocity(b2Vec2(0, 0));
      body->SetAngularVelocity(0);
    }
    b.driven = false;
    b.type = rb.bodyType;
    massDirty = true;
  }
  if (!b.applied || b.gravityScale != rb.gravityScale) body->SetGravityScale(b.gravityScale = rb.gravityScale);
  if (!b.applied || b.linearDrag != rb.linearDrag) body->SetLinearDamping(b.linearDrag = rb.linearDrag);
  if (!b.applied || b.angularDrag != rb.angularDrag) body->SetAngularDamping(b.angularDrag = rb.angularDrag);
  if (!b.applied || b.fixedRotation != rb.freezeRotation) {
    body->SetFixedRotation(b.fixedRotation = rb.freezeRotation);
    massDirty = true;
  }
  if (!b.applied || b.simulated != rb.simulated) body->SetEnabled(b.simulated = rb.simulated);
  if (b.mass != mass) massDirty = true;
  b.applied = true;
  if (massDirty) {
    b.mass = mass;
    ApplyMass(*body, mass);
  }
}

// --- syncing -----------------------------------------------------------------------------------

namespace {

/// Chooses the collider's body, follows its own body's transform, and rebuilds its shapes when
/// its outline, flags or pose relative to the body changed. `dt` 0: a query's light sync.
void SyncCollider(Physics2D::Impl& impl, Collider& c, ColliderState& st, float dt) {
  if (st.stamp != impl.stamp) {
    Rigidbody2D* rb = NearestBody(c);
    b2Body* body = rb ? St(rb)->body : nullptr;
    if (rb != st.rb || !st.body || (rb && body != st.body)) {
      if (st.body) DestroyFixtures(st);
      if (rb && st.own.body) {
        impl.world.DestroyBody(st.own.body);
        st.own.body = nullptr;
      }
      st.rb = rb;
      if (!rb && !st.own.body) {
        b2BodyDef def;
        b2Transform pose;
        if (!PoseOf(c.transform(), pose)) pose.SetIdentity();
        def.position = pose.p;
        def.angle = pose.q.GetAngle();
        def.type = b2_staticBody;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&st.own);
        st.own = BodyState{};
        st.own.implicit = true;
        st.own.body = impl.world.CreateBody(&def);
        st.own.rest = pose;
        st.own.stepVersion = st.own.queryVersion = c.transform().version();
      }
      st.body = rb ? body : st.own.body;
      st.needsBuild = true;
      st.seenVersion = ~0u;
    }
    st.stamp = impl.stamp;
  }
  if (!st.body) return;
  Transform& t = c.transform();
  if (!st.rb) {
    if (dt > 0)
      PreStepBody(st.own, t, dt);
    else
      QuerySyncBody(st.own, t);
  }
  const unsigned version = t.version();
  if (version != st.seenVersion || st.needsBuild) {
    const Affine frame = FrameOf(st.rb ? st.rb->transform() : t);
    const Affine rel = InverseRigid(frame) * t.World();
    st.seenVersion = version;
    if (!Near(rel, st.relative)) {
      st.relative = rel;
      st.needsBuild = true;
    }
  }
  if (dt > 0 || st.needsBuild) {
    ColliderOutline o = c.outline();
    if (!(o == st.built)) {
      st.built = std::move(o);
      st.needsBuild = true;
    }
    if (st.builtTrigger != c.isTrigger || st.builtFriction != c.friction || st.builtBounciness != c.bounciness)
      st.needsBuild = true;
    const int layer = LayerSlot(c.gameObject().layer());
    if (layer != st.layer) {
      st.layer = layer;
      for (b2Fixture* f : st.fixtures) f->Refilter();
    }
  }
  if (st.needsBuild) {
    DestroyFixtures(st);
    st.builtTrigger = c.isTrigger;
    st.builtFriction = c.friction;
    st.builtBounciness = c.bounciness;
    st.layer = LayerSlot(c.gameObject().layer());
    const bool rounded = st.rb && st.rb->bodyType == BodyType::Dynamic;
    BuildFixtures(c, *st.body, st.built, st.relative, rounded, st.fixtures);
    st.body->SetAwake(true);
    if (st.rb) ApplyMass(*st.body, MassOf(*st.rb));
    st.needsBuild = false;
  }
}

}  // namespace

void Physics2D::SyncTransforms() {
  // Queries come often and mostly nothing has moved since the last one: then there is nothing to do.
  const unsigned long long epoch = world_.transformEpoch();
  if (impl_->syncedEpoch == epoch) return;
  for (Rigidbody2D* rb : impl_->bodies) QuerySyncBody(*St(rb), rb->transform());
  const unsigned stamp = impl_->stamp;
  for (size_t i = 0; i < impl_->colliders.size(); ++i) {
    Collider* c = impl_->colliders[i];
    ColliderState& st = *St(c);
    const unsigned version = c->transform().version();
    if (version == st.seenVersion && st.stamp == stamp && !st.needsBuild && (st.rb || st.own.queryVersion == version))
      continue;  // nothing moved: the common case, kept cheap because queries come often
    SyncCollider(*impl_, *c, st, 0);
  }
  impl_->syncedEpoch = world_.transformEpoch();
}

// --- the step ----------------------------------------------------------------------------------

namespace {

struct ContactEvent {
  enum Kind { Enter, Stay, Exit } kind;
  Ref<Collider> a, b;
  Collision forA, forB;  ///< Solids only.
};

Vec2 VelocityOf(const Collider& c, bool beforeStep) {
  const auto& st = *St(&c);
  if (!st.body) return {0, 0};
  const BodyState& b = st.rb ? *St(st.rb) : st.own;
  return ToUnits(beforeStep && b.body ? b.velocityBeforeStep : st.body->GetLinearVelocity());
}

Collision MakeCollision(Collider& self, Collider& other, bool beforeStep) {
  Collision c;
  c.collider = &other;
  c.gameObject = &other.gameObject();
  c.rigidbody = St(&other)->rb;
  c.otherCollider = &self;
  c.relativeVelocity = VelocityOf(other, beforeStep) - VelocityOf(self, beforeStep);
  return c;
}

void FillContacts(b2Contact* k, Collision& forA, Collision& forB) {
  b2WorldManifold m;
  k->GetWorldManifold(&m);
  const int count = k->GetManifold()->pointCount;
  const Vec2 n(m.normal.x, m.normal.y);  // from fixture A towards fixture B
  forA.normal = -n;
  forB.normal = n;
  for (int i = 0; i < count; ++i) {
    const Vec2 p = ToUnits(m.points[i]);
    forA.contacts.push_back({p, -n});
    forB.contacts.push_back({p, n});
  }
}

template <class Found>
void Diff(std::vector<Pair>& stored, std::vector<Pair>& now, std::vector<ContactEvent>& events, Found&& onFound) {
  size_t i = 0, j = 0;
  while (i < stored.size() || j < now.size()) {
    if (j == now.size() || (i < stored.size() && stored[i].key < now[j].key)) {
      events.push_back({ContactEvent::Exit, stored[i].a, stored[i].b, {}, {}});
      ++i;
    } else if (i == stored.size() || now[j].key < stored[i].key) {
      events.push_back({ContactEvent::Enter, now[j].a, now[j].b, {}, {}});
      onFound(events.back(), j);
      ++j;
    } else {
      events.push_back({ContactEvent::Stay, now[j].a, now[j].b, {}, {}});
      onFound(events.back(), j);
      ++i;
      ++j;
    }
  }
  stored = std::move(now);
}

Pair MakePair(Collider* x, Collider* y) {
  if (St(y)->id < St(x)->id) std::swap(x, y);
  return {{St(x)->id, St(y)->id}, x, y};
}

/// Calls `call` on every enabled component of the collider's object, and of its body's object
/// when that is another one.
template <class F>
void ForTargets(World& w, Collider& self, const char* hook, F&& call) {
  GameObject* objects[2] = {&self.gameObject(), nullptr};
  if (Rigidbody2D* rb = St(&self)->rb; rb && &rb->gameObject() != objects[0]) objects[1] = &rb->gameObject();
  for (GameObject* o : objects) {
    if (!o) continue;
    const Ref<GameObject> keep(o);
    for (size_t i = 0; keep && i < o->components().size(); ++i) {
      Component* comp = o->components()[i].get();
      if (!comp->enabled()) continue;
      w.Guard(comp, hook, [&] { call(*comp); });
    }
  }
}

void Deliver(World& w, std::vector<ContactEvent>& events, bool trigger) {
  static constexpr const char* kTriggerHooks[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
  static constexpr const char* kCollisionHooks[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
  for (auto& e : events) {
    for (int side = 0; side < 2; ++side) {
      Collider* self = (side ? e.b : e.a).get();
      Collider* other = (side ? e.a : e.b).get();
      if (!self || !other) break;
      const auto kind = e.kind;
      if (trigger) {
        ForTargets(w, *self, kTriggerHooks[kind], [&](Component& c) {
          if (kind == ContactEvent::Enter) c.OnTriggerEnter(*other);
          else if (kind == ContactEvent::Stay) c.OnTriggerStay(*other);
          else c.OnTriggerExit(*other);
        });
      } else {
        const Collision& col = side ? e.forB : e.forA;
        ForTargets(w, *self, kCollisionHooks[kind], [&](Component& c) {
          if (kind == ContactEvent::Enter) c.OnCollisionEnter(col);
          else if (kind == ContactEvent::Stay) c.OnCollisionStay(col);
          else c.OnCollisionExit(col);
        });
      }
    }
  }
}

/// Gathers the trigger pairs that overlap now, from Box2D's tree and exact shape tests.
class TriggerPass final : public b2QueryCallback {
 public:
  TriggerPass(Physics2D::Impl& impl, std::vector<Pair>& out) : impl_(impl), out_(out) {}

  void Run() {
    for (Collider* c : impl_.colliders) {
      auto& st = *St(c);
      if (!c->isTrigger || st.fixtures.empty() || !st.body->IsEnabled()) continue;
      self_ = c;
      for (b2Fixture* f : st.fixtures) {
        fixture_ = f;
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
          child_ = child;
          impl_.world.QueryAABB(this, f->GetAABB(child));
        }
      }
    }
    std::sort(out_.begin(), out_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    out_.erase(std::unique(out_.begin(), out_.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
               out_.end());
  }

  bool ReportFixture(b2Fixture* g) override {
    Collider* other = ColliderOf(g);
    if (other == self_ || g->GetBody() == fixture_->GetBody()) return true;
    // Static scenery meets static scenery all the time: one side must have a body.
    if (!St(self_)->rb && !St(other)->rb) return true;
    if (!impl_.Collides(St(self_)->layer, St(other)->layer)) return true;
    for (int child = 0; child < g->GetShape()->GetChildCount(); ++child)
      if (b2TestOverlap(fixture_->GetShape(), child_, g->GetShape(), child, fixture_->GetBody()->GetTransform(),
                        g->GetBody()->GetTransform())) {
        out_.push_back(MakePair(self_, other));
        break;
      }
    return true;
  }

 private:
  Physics2D::Impl& impl_;
  std::vector<Pair>& out_;
  Collider* self_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  int child_ = 0;
};

}  // namespace

void Physics2D::Step() {
  impl_->syncedEpoch = ~0ull;
  const float dt = static_cast<float>(world_.time().deltaTime);
  if (!(dt > 0)) return;
  Impl& impl = *impl_;
  impl.lastDt = dt;

  // 1. Follow transforms moved by code, apply settings changed by code.
  for (Rigidbody2D* rb : impl.bodies) {
    auto& b = *St(rb);
    ApplyBodySettings(*rb);
    PreStepBody(b, rb->transform(), dt);
    if (b.body->GetType() == b2_dynamicBody) {
      b2Vec2 v = b.body->GetLinearVelocity();
      if (rb->freezePositionX) v.x = 0;
      if (rb->freezePositionY) v.y = 0;
      if (rb->freezePositionX || rb->freezePositionY) b.body->SetLinearVelocity(v);
      b.frozenPosition = b.body->GetPosition();
    }
  }
  for (size_t i = 0; i < impl.colliders.size(); ++i) {
    Collider* c = impl.colliders[i];
    SyncCollider(impl, *c, *St(c), dt);
  }

  // 2. Solve.
  impl.world.Step(dt, kVelocityIterations, kPositionIterations);

  // 3. Write back; frozen axes; exact rest.
  for (Rigidbody2D* rb : impl.bodies) {
    auto& b = *St(rb);
    b2Body* body = b.body;
    if (body->GetType() == b2_dynamicBody && !b.driven) {
      b2Vec2 v = body->GetLinearVelocity();
      b2Vec2 p = body->GetPosition();
      const bool freeze = rb->freezePositionX || rb->freezePositionY;
      if (rb->freezePositionX) v.x = 0, p.x = b.frozenPosition.x;
      if (rb->freezePositionY) v.y = 0, p.y = b.frozenPosition.y;
      if (freeze) body->SetTransform(p, body->GetAngle());
      if (body->IsAwake() && TouchingSolid(body)) {
        if (std::abs(v.x) * kUnitsPerMetre < kRestSpeed) v.x = 0;
        if (std::abs(v.y) * kUnitsPerMetre < kRestSpeed) v.y = 0;
        if (std::abs(body->GetAngularVelocity()) * kRadToDeg < kRestSpin) body->SetAngularVelocity(0);
      }
      body->SetLinearVelocity(v);
    }
    PostStepBody(b, rb->transform(), !rb->freezeRotation);
  }
  for (Collider* c : impl.colliders) {
    auto& st = *St(c);
    if (!st.rb && st.own.body) PostStepBody(st.own, c->transform(), true);
  }

  // 4. Contacts: what touches now against what touched before.
  std::vector<Pair> solidsNow;
  std::vector<b2Contact*> contactOf;
  for (b2Contact* k = impl.world.GetContactList(); k; k = k->GetNext()) {
    if (!k->IsTouching()) continue;
    solidsNow.push_back(MakePair(ColliderOf(k->GetFixtureA()), ColliderOf(k->GetFixtureB())));
    contactOf.push_back(k);
  }
  {
    std::vector<size_t> order(solidsNow.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return solidsNow[x].key < solidsNow[y].key; });
    std::vector<Pair> sorted;
    std::vector<b2Contact*> sortedContacts;
    for (size_t i : order) {
      if (!sorted.empty() && sorted.back().key == solidsNow[i].key) continue;
      sorted.push_back(solidsNow[i]);
      sortedContacts.push_back(contactOf[i]);
    }
    solidsNow = std::move(sorted);
    contactOf = std::move(sortedContacts);
  }
  std::vector<Pair> triggersNow;
  TriggerPass(impl, triggersNow).Run();

  std::vector<ContactEvent> solidEvents, triggerEvents;
  Diff(impl.solids, solidsNow, solidEvents, [&](ContactEvent& e, size_t j) {
    b2Contact* k = contactOf[j];
    Collider& a = *e.a.get();
    Collider& b = *e.b.get();
    const bool enter = e.kind == ContactEvent::Enter;
    e.forA = MakeCollision(a, b, enter);
    e.forB = MakeCollision(b, a, enter);
    if (ColliderOf(k->GetFixtureA()) == &a) {
      FillContacts(k, e.forA, e.forB);
    } else {
      FillContacts(k, e.forB, e.forA);
    }
  });
  for (auto& e : solidEvents)
    if (e.kind == ContactEvent::Exit && e.a && e.b) {
      e.forA = MakeCollision(*e.a, *e.b, false);
      e.forB = MakeCollision(*e.b, *e.a, false);
    }
  Diff(impl.triggers, triggersNow, triggerEvents, [](ContactEvent&, size_t) {});
  Deliver(world_, solidEvents, false);
  Deliver(world_, triggerEvents, true);
}

void Physics2D::FrameEnd() {
  // Colliders disabled, hidden or about to be destroyed give their exits now, before destruction.
  auto gone = [](const Ref<Collider>& r) {
    Collider* c = r.get();
    return !c || !St(c)->registered || St(c)->fixtures.empty() || c->isDestroyPending();
  };
  for (int trigger = 0; trigger < 2; ++trigger) {
    auto& pairs = trigger ? impl_->triggers : impl_->solids;
    std::vector<ContactEvent> events;
    std::erase_if(pairs, [&](const Pair& p) {
      if (!gone(p.a) && !gone(p.b)) return false;
      if (p.a && p.b) {
        ContactEvent e{ContactEvent::Exit, p.a, p.b, {}, {}};
        if (!trigger) {
          e.forA = MakeCollision(*p.a, *p.b, false);
          e.forB = MakeCollision(*p.b, *p.a, false);
        }
        events.push_back(std::move(e));
      }
      return true;
    });
    Deliver(world_, events, trigger != 0);
  }
}

// --- queries -----------------------------------------------------------------------------------

namespace {

/// Casts and overlaps ask for at least this much length or size (units).
constexpr float kMinQueryExtent = 1e-3f;

bool Accepts(const Collider* c, unsigned mask, QueryTriggers triggers) {
  if (triggers == QueryTriggers::Ignore && c->isTrigger) return false;
  return (mask >> St(c)->layer) & 1u;
}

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

class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(unsigned mask, QueryTriggers triggers, float length, std::vector<RaycastHit2D>& hits)
      : mask_(mask), triggers_(triggers), length_(length), hits_(hits) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
    Collider* c = ColliderOf(f);
    if (!Accepts(c, mask_, triggers_)) return -1;  // pass through it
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

float DistanceToFixture(b2Vec2 point, b2Fixture* f, int child) {
  b2DistanceInput in;
  in.proxyA.Set(&point, 1, 0);
  in.proxyB.Set(f->GetShape(), child);
  in.transformA.SetIdentity();
  in.transformB = f->GetBody()->GetTransform();
  in.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  return out.distance;
}

}  // namespace

struct Physics2D::QueryShape {
  const b2Shape* shape;
  b2Transform xf;
  b2Vec2 centre;
};

namespace {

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

std::vector<RaycastHit2D> Physics2D::Cast(Vec2 from, Vec2 to, unsigned mask, QueryTriggers triggers, bool firstOnly,
                                          bool sync) {
  std::vector<RaycastHit2D> hits;
  if (!Finite(from) || !Finite(to)) return hits;
  from = Clamped(from);
  to = Clamped(to);
  if (sync) SyncTransforms();
  const float length = glm::length(to - from);
  if (length > kMinQueryExtent) {
    RayCollector rays(mask, triggers, length, hits);
    impl_->world.RayCast(&rays, ToB2(from), ToB2(to));
  }
  // Box2D's rays do not see shapes they start in.
  std::vector<Collider*> inside;
  PointCollector points(ToB2(from), mask, triggers, inside);
  b2AABB box;
  box.lowerBound = box.upperBound = ToB2(from);
  impl_->world.QueryAABB(&points, box);
  const Vec2 back = length > kMinQueryExtent ? (from - to) / length : Vec2(0, 0);
  for (Collider* c : inside) hits.push_back(MakeHit(c, from, back, 0, length));

  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
    if (x.fraction != y.fraction) return x.fraction < y.fraction;
    return x.collider->id() < y.collider->id();
  });
  std::vector<RaycastHit2D> unique;  // one hit per collider, its nearest
  for (auto& h : hits) {
    if (std::any_of(unique.begin(), unique.end(), [&](const RaycastHit2D& u) { return u.collider == h.collider; }))
      continue;
    unique.push_back(h);
    if (firstOnly) break;
  }
  return unique;
}

namespace {
Vec2 RayEnd(Vec2 origin, Vec2 direction, float distance) {
  const float len = glm::length(direction);
  if (!(len > 0) || !std::isfinite(len)) return origin;
  if (!(distance >= 0)) distance = 0;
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
    if (std::find(out.begin(), out.end(), f.collider) != out.end()) continue;
    out.push_back(f.collider);
    if (firstOnly) break;
  }
  return out;
}

std::vector<Collider*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, unsigned mask, QueryTriggers t) {
  if (!Finite(center) || !Finite(size) || !std::isfinite(angle)) return {};
  center = Clamped(center);
  const Vec2 half = glm::max(glm::min(glm::abs(size), Vec2(kWorldLimit)) / 2.0f, Vec2(kMinQueryExtent));
  b2PolygonShape box;
  box.SetAsBox(half.x / kUnitsPerMetre, half.y / kUnitsPerMetre);
  box.m_radius = 0;
  b2Transform xf;
  xf.Set(ToB2(center), angle * kDegToRad);
  return Overlap({&box, xf, ToB2(center)}, mask, t, false);
}
Collider* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, unsigned mask, QueryTriggers t) {
  auto all = OverlapBoxAll(center, size, angle, mask, t);
  return all.empty() ? nullptr : all.front();
}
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
  return *std::min_element(inside.begin(), inside.end(),
                           [](const Collider* x, const Collider* y) { return x->id() < y->id(); });
}

// --- particles ---------------------------------------------------------------------------------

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
    if (std::none_of(struck.begin(), struck.end(),
                     [&](const Ref<Collider>& s) { return s && &s->gameObject() == &c->gameObject(); }))
      struck.emplace_back(c);
  }
  const Ref<GameObject> source(&emitter);
  for (auto& s : struck)
    if (Collider* c = s.get(); c && source)
      ForTargets(world_, *c, "OnParticleCollision", [&](Component& comp) { comp.OnParticleCollision(emitter); });
  return hits;
}

}  // namespace eng
