// The world's 2D physics over Box2D: the service's life and the bodies and colliders it knows.
#include "engine/physics/physics2d.h"

#include "engine/core/log.h"
#include "engine/physics/box2d_state.h"
#include "engine/physics/physics_parts.h"
#include "engine/physics/shape_builder.h"

namespace eng {

using namespace physics_detail;

// Both callbacks capture `this`, so their ids are kept for the destructor to remove.
Physics2D::Physics2D(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
  stepPhase_ = world_.OnPhase(Phase::Physics, [this] { Step(); });
  endPhase_ = world_.OnPhase(Phase::FrameEnd, [this] { FrameEnd(); });
}

Physics2D::~Physics2D() {
  world_.RemovePhase(stepPhase_);
  world_.RemovePhase(endPhase_);
  // Components that outlive the service (they should not) must not reach into a dead Box2D world.
  for (Collider* c : impl_->colliders) {
    // Clearing this flag makes a later RemoveCollider return at once. The pointers below are
    // dropped because the Box2D world frees its bodies and fixtures when `impl_` goes.
    St(c)->registered = false;
    St(c)->fixtures.clear();
    St(c)->body = St(c)->own.body = nullptr;
    St(c)->rb = nullptr;
  }
  for (Rigidbody2D* rb : impl_->bodies) St(rb)->body = nullptr;
}

// --- registration ------------------------------------------------------------------------------

void Physics2D::AddCollider(Collider& c) {
  impl_->syncedEpoch = ~0ull;
  auto& st = *St(&c);
  if (st.registered) return;
  // Zero means no id was given yet, so the first collider gets 1. The id survives disabling, which
  // keeps creation order and the `ignored` lists valid.
  if (st.id == 0) st.id = ++impl_->nextId;
  st.registered = true;
  st.physics = this;
  st.needsBuild = true;
  st.stamp = ~0u;
  st.seenVersion = ~0u;
  st.slot = impl_->colliders.size();
  impl_->colliders.push_back(&c);
}

void Physics2D::RemoveCollider(Collider& c) {
  impl_->syncedEpoch = ~0ull;
  auto& st = *St(&c);
  if (!st.registered) return;
  // Fixtures go before the own body, since DestroyBody would free them and leave stale pointers.
  // They may also sit on a Rigidbody2D's body, which lives on.
  if (st.body) DestroyFixtures(st);
  if (st.own.body) impl_->world.DestroyBody(st.own.body);
  st.own.body = nullptr;
  st.body = nullptr;
  st.rb = nullptr;
  st.registered = false;
  auto& list = impl_->colliders;
  // Fills the gap with the last entry: removing slot 1 of 4 moves the collider from slot 3 to 1
  // and updates its slot. List order is therefore not creation order. Removing the last entry just
  // assigns it to itself.
  list[st.slot] = list.back();
  St(list[st.slot])->slot = st.slot;
  list.pop_back();
}

void Physics2D::AddBody(Rigidbody2D& rb) {
  impl_->syncedEpoch = ~0ull;
  auto& b = *St(&rb);
  // A non-null body doubles as the "already added" flag, here and in RemoveBody.
  if (b.body) return;
  b2BodyDef def;
  b2Transform pose;
  // Without a usable pose the body starts at the origin, unrotated.
  if (!PoseOf(rb.transform(), pose)) pose.SetIdentity();
  def.position = pose.p;
  def.angle = pose.q.GetAngle();
  def.type = ToB2(rb.bodyType);
  // Body user data holds the BodyState, whereas fixture user data holds the Collider (see
  // ColliderOf).
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.body = impl_->world.CreateBody(&def);
  b.physics = this;
  b.rest = pose;
  // Starting at the current version keeps the creation pose from counting as a move.
  b.stepVersion = b.queryVersion = rb.transform().version();
  b.stepped = false;
  b.driven = false;
  // The cached settings may come from an earlier body, so this makes ApplyBodySettings send every
  // one to the new body.
  b.applied = false;
  ApplyBodySettings(rb);
  impl_->bodies.push_back(&rb);
  ++impl_->stamp;
}

void Physics2D::RemoveBody(Rigidbody2D& rb) {
  impl_->syncedEpoch = ~0ull;
  auto& b = *St(&rb);
  if (!b.body) return;
  // Riders let go before DestroyBody frees their fixtures. They stay registered, and the reset
  // stamp makes them choose a body again.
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
    // Read before `b.type` is overwritten below. A body's first setup does not count as a change
    // of type, so its velocity is left alone.
    const bool wasKinematic = b.applied && b.type == BodyType::Kinematic;
    body->SetType(ToB2(rb.bodyType));
    if (b.applied && (rb.bodyType == BodyType::Kinematic || wasKinematic)) {
      // Turning kinematic stops a body; turning dynamic again starts it at rest.
      body->SetLinearVelocity(b2Vec2(0, 0));
      body->SetAngularVelocity(0);
    }
    b.driven = false;
    b.type = rb.bodyType;
    // SetType and SetFixedRotation make Box2D recompute mass from fixture densities, so the wanted
    // mass must be applied again afterwards, even if its value did not change.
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

}  // namespace eng
