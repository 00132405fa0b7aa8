// What the parts of the physics service share: body poses, fixtures and the hooks they call.
#pragma once

#include "engine/core/world.h"
#include "engine/physics/box2d_state.h"

namespace eng::physics_detail {

/// The layer's slot in the mask table (0 for a layer out of range).
int LayerSlot(int layer);
/// The Box2D pose of a transform; false when it is not finite.
bool PoseOf(const Transform& t, b2Transform& out);
b2BodyType ToB2(BodyType t);
void DestroyFixtures(ColliderState& st);
/// Chooses the collider's body, follows its own body's transform, and rebuilds its shapes when
/// its outline, flags or pose relative to the body changed. `dt` 0: a query's light sync.
void SyncCollider(Physics2D::Impl& impl, Collider& c, ColliderState& st, float dt);
/// Before a step: follows a transform moved by code since the last step.
void PreStepBody(BodyState& b, const Transform& t, float dt);
/// After a step: ends a carried move, or writes a moving body back to its transform.
void PostStepBody(BodyState& b, Transform& t, bool writeRotation);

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

}  // namespace eng::physics_detail
