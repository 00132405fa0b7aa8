// Syncing Box2D with the transforms: bodies follow code, colliders choose their body and shapes.
#include "engine/physics/physics2d.h"

#include "engine/core/log.h"
#include "engine/physics/box2d_state.h"
#include "engine/physics/physics_parts.h"
#include "engine/physics/shape_builder.h"

#include <cmath>

namespace eng {

using namespace physics_detail;

namespace {

/// A move by code longer than this in one step is a placement, not a motion that pushes (units).
constexpr float kTeleportDistance = 24;
/// Relative poses closer than this are the same (units and unitless).
constexpr float kPoseTolerance = 1e-4f;

/// The rigid frame (position, visible rotation) of a transform, in units.
Affine FrameOf(const Transform& t) {
  const Vec3 p = t.position();
  const float r = t.rotation() * kDegToRad;
  return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), p.x, p.y};
}

// The inverse of a rotation is its transpose, so b and c swap, and the offset is turned back and
// negated. This holds only for a frame without scale or shear, such as FrameOf returns. For a
// frame at (10, 0) turned by 90 degrees the new offset is (0, 10), which maps the frame's own
// origin back to (0, 0).
Affine InverseRigid(const Affine& f) {
  return {f.a, f.c, f.b, f.d, -(f.a * f.tx + f.b * f.ty), -(f.c * f.tx + f.d * f.ty)};
}

// A NaN in either pose fails its comparison, so such a pair counts as different.
bool Near(const Affine& x, const Affine& y) {
  return std::abs(x.a - y.a) < kPoseTolerance && std::abs(x.b - y.b) < kPoseTolerance &&
         std::abs(x.c - y.c) < kPoseTolerance && std::abs(x.d - y.d) < kPoseTolerance &&
         std::abs(x.tx - y.tx) < kPoseTolerance && std::abs(x.ty - y.ty) < kPoseTolerance;
}

// Brings an angle difference to the shorter way round: turning from 170 to -170 degrees is -340,
// which becomes +20.
float WrapPi(float a) {
  while (a > b2_pi) a -= 2 * b2_pi;
  while (a < -b2_pi) a += 2 * b2_pi;
  return a;
}

/// Starts carrying a body from its resting pose to `target` by velocity during the next step.
void Drive(BodyState& b, const b2Transform& target, float dt) {
  b2Body* body = b.body;
  // A second Drive before the same step must not save the velocity of the first one as the body's
  // own.
  if (!b.driven) {
    b.savedVelocity = body->GetLinearVelocity();
    b.savedAngular = body->GetAngularVelocity();
  }
  // A query may have moved the body since the last step, so it goes back to its resting pose and
  // sweeps the whole way.
  body->SetTransform(b.rest.p, b.rest.q.GetAngle());
  b.driven = true;
  b.target = target;
  // Velocity times dt must land on the target: 0.5 m at 60 steps per second needs 30 m/s. So dt
  // must be positive.
  body->SetLinearVelocity((1.0f / dt) * (target.p - b.rest.p));
  body->SetAngularVelocity(WrapPi(target.q.GetAngle() - b.rest.q.GetAngle()) / dt);
  body->SetAwake(true);
}

// Jumps to the pose without sweeping; the velocity is kept. The resting pose follows, so
// PostStepBody does not take the jump for motion by physics.
void Place(BodyState& b, const b2Transform& pose) {
  b.body->SetTransform(pose.p, pose.q.GetAngle());
  b.body->SetAwake(true);
  b.rest = pose;
}

/// Between steps: shows a query this frame's moves, without disturbing the next step's motion.
void QuerySyncBody(BodyState& b, const Transform& t) {
  if (!b.body) return;
  const unsigned version = t.version();
  if (version == b.queryVersion) return;
  b2Transform pose;
  if (PoseOf(t, pose)) {
    b.body->SetTransform(pose.p, pose.q.GetAngle());
    // A kinematic or static body keeps its old resting pose here, so that the next step still
    // measures and drives the full move. stepVersion is left alone for the same reason.
    if (b.body->GetType() == b2_dynamicBody) b.rest = pose;
  }
  b.queryVersion = version;
}

// Starts at the collider's own object and climbs. A disabled body is passed over, and an enabled
// one further up takes the collider.
Rigidbody2D* NearestBody(Collider& c) {
  for (GameObject* o = &c.gameObject(); o; o = o->parent())
    if (auto* rb = o->GetComponent<Rigidbody2D>()) {
      if (rb->isActiveAndEnabled()) return rb;
    }
  return nullptr;
}
}  // namespace

namespace physics_detail {

// On a position or angle that is not finite, returns false and leaves `out` as it was; callers
// then keep the old pose or choose their own.
bool PoseOf(const Transform& t, b2Transform& out) {
  const Vec3 p = t.position();
  const float angle = t.rotation() * kDegToRad;
  if (!Finite(Vec2(p)) || !std::isfinite(angle)) return false;
  out.Set(ToB2(Clamped(Vec2(p))), angle);
  return true;
}

b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// Turns what code did to the transform since the last step into a jump or a driven motion, then
// applies pending MovePosition and MoveRotation requests on top. PostStepBody must follow the step
// to end the drive.
void PreStepBody(BodyState& b, const Transform& t, float dt) {
  b2Body* body = b.body;
  if (!body) return;
  // Taken before Drive can replace it with the velocity of the sweep.
  b.velocityBeforeStep = body->GetLinearVelocity();
  const unsigned version = t.version();
  if (version != b.stepVersion) {
    b2Transform target;
    const bool ok = PoseOf(t, target);  // makes the transform clean, so its version is stable
    b.stepVersion = b.queryVersion = version;
    if (ok) {
      const b2BodyType type = body->GetType();
      const bool teleport = (target.p - b.rest.p).Length() * kUnitsPerMetre > kTeleportDistance;
      // Dynamic bodies, bodies before their first step, long moves and static bodies that belong
      // to a Rigidbody2D jump. Kinematic bodies and the implicit bodies of lone colliders are
      // driven.
      if (type == b2_dynamicBody || !b.stepped || teleport || (type == b2_staticBody && !b.implicit)) {
        Place(b, target);
      } else {
        // A solid moved by code (tween, clip) carries and pushes bodies on the way.
        if (type == b2_staticBody) body->SetType(b2_kinematicBody);
        // Box2D does not move static bodies by velocity, which is why an implicit one has just
        // become kinematic.
        Drive(b, target, dt);
      }
    }
  }
  if (b.hasMovePosition || b.hasMoveRotation) {
    // Starting from a target already set lets a request for the position alone keep the rotation
    // that the transform asked for.
    b2Transform target = b.driven ? b.target : body->GetTransform();
    if (b.hasMovePosition) target.p = b.movePosition;
    if (b.hasMoveRotation) target.q.Set(b.moveRotation);
    b.rest = body->GetTransform();
    Drive(b, target, dt);
    // Each request serves a single step.
    b.hasMovePosition = b.hasMoveRotation = false;
  }
}

// Ends a drive, or copies what physics did to the body into its transform.
void PostStepBody(BodyState& b, Transform& t, bool writeRotation) {
  b2Body* body = b.body;
  if (!body) return;
  b.stepped = true;
  if (b.driven) {
    // Contacts and rounding may have left the body off the target, so it is put there exactly. Its
    // own velocity then returns, or the sweep would go on in later steps.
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
  // Physics knows no depth, so z is kept.
  if (movedP) t.SetPosition(Vec3(ToUnits(now.p), t.position().z));
  if (movedQ) t.SetRotation(now.q.GetAngle() * kRadToDeg);
  (void)t.World();
  // Records the version that this write produced. Otherwise the next step or query would take
  // physics' own motion for a move by code.
  b.stepVersion = b.queryVersion = t.version();
}

// Must run while st.body is still the body that owns these fixtures, hence before a collider
// changes its body.
void DestroyFixtures(ColliderState& st) {
  for (b2Fixture* f : st.fixtures) st.body->DestroyFixture(f);
  st.fixtures.clear();
}

// Works in order: choose the body, sync its pose, find the collider's pose relative to it, compare
// the outline and settings, rebuild if something differs. A dt of 0 means a query between steps.
void SyncCollider(Physics2D::Impl& impl, Collider& c, ColliderState& st, float dt) {
  if (st.stamp != impl.stamp) {
    Rigidbody2D* rb = NearestBody(c);
    b2Body* body = rb ? St(rb)->body : nullptr;
    // Also true when the same Rigidbody2D now has another Box2D body, as the fixtures must then be
    // made anew.
    if (rb != st.rb || !st.body || (rb && body != st.body)) {
      if (st.body) DestroyFixtures(st);
      if (rb && st.own.body) {
        impl.world.DestroyBody(st.own.body);
        st.own.body = nullptr;
      }
      st.rb = rb;
      // A collider with no enabled Rigidbody2D above it gets a static body of its own.
      if (!rb && !st.own.body) {
        b2BodyDef def;
        b2Transform pose;
        if (!PoseOf(c.transform(), pose)) pose.SetIdentity();
        def.position = pose.p;
        def.angle = pose.q.GetAngle();
        def.type = b2_staticBody;
        // The body points into the collider's state, so that state must keep its address while the
        // body lives.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&st.own);
        st.own = BodyState{};
        st.own.implicit = true;
        st.own.body = impl.world.CreateBody(&def);
        st.own.rest = pose;
        st.own.stepVersion = st.own.queryVersion = c.transform().version();
      }
      st.body = rb ? body : st.own.body;
      st.needsBuild = true;
      // Forces the relative pose to be worked out again for the new body.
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
    // The frame has no scale, so any scale stays in `rel` and goes into the shapes. A collider at
    // (110, 0) under an unrotated body at (100, 0) has the offset (10, 0) wherever both move
    // together, and its fixtures are kept.
    const Affine rel = InverseRigid(frame) * t.World();
    st.seenVersion = version;
    if (!Near(rel, st.relative)) {
      st.relative = rel;
      st.needsBuild = true;
    }
  }
  // A query skips these comparisons unless a rebuild is already due, so a changed size or friction
  // alone shows at the next step.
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
      // A new layer changes only what the fixtures collide with, so they need no rebuild for it.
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
    // New fixtures change the mass that Box2D computes, so the wanted mass is set after them.
    if (st.rb) ApplyMass(*st.body, MassOf(*st.rb));
    st.needsBuild = false;
  }
}

}  // namespace physics_detail

void Physics2D::SyncTransforms() {
  // Queries come often and mostly nothing has moved since the last one: then there is nothing to do.
  const unsigned long long epoch = world_.transformEpoch();
  if (impl_->syncedEpoch == epoch) return;
  // Bodies go first; the colliders below are then synced against current poses.
  for (Rigidbody2D* rb : impl_->bodies) QuerySyncBody(*St(rb), rb->transform());
  const unsigned stamp = impl_->stamp;
  for (size_t i = 0; i < impl_->colliders.size(); ++i) {
    Collider* c = impl_->colliders[i];
    ColliderState& st = *St(c);
    const unsigned version = c->transform().version();
    // A collider with its own body must also have shown that body's latest pose to queries.
    if (version == st.seenVersion && st.stamp == stamp && !st.needsBuild && (st.rb || st.own.queryVersion == version))
      continue;  // nothing moved: the common case, kept cheap because queries come often
    SyncCollider(*impl_, *c, st, 0);
  }
  // Read again, so that a change of the epoch during the sync does not cause another full pass.
  impl_->syncedEpoch = world_.transformEpoch();
}

}  // namespace eng
