// The physics step: one Box2D solve, then the solid contacts and trigger overlaps delivered as hooks.
#include "engine/physics/physics2d.h"

#include "engine/core/log.h"
#include "engine/physics/box2d_state.h"
#include "engine/physics/physics_parts.h"

#include <algorithm>
#include <cmath>

namespace eng {

using namespace physics_detail;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Speeds below these on a body at contact rest read as exactly zero (units/s, degrees/s).
constexpr float kRestSpeed = 0.05f;
constexpr float kRestSpin = 0.05f;

// The contact list also holds pairs whose bounding boxes meet without the shapes touching, so
// being in the list is not enough.
bool TouchingSolid(b2Body* body) {
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next)
    if (e->contact->IsTouching() && e->contact->IsEnabled()) return true;
  return false;
}

// The kind indexes the hook name tables in Deliver, so their order must match. The colliders are
// held by reference objects because an earlier hook may destroy them before this event's turn.
struct ContactEvent {
  enum Kind { Enter, Stay, Exit } kind;
  Ref<Collider> a, b;
  Collision forA, forB;  ///< Solids only.
};

// A collider without a body counts as still. With `beforeStep` the velocity is the one recorded
// before the solve, because the solve has already changed it where bodies struck each other.
Vec2 VelocityOf(const Collider& c, bool beforeStep) {
  const auto& st = *St(&c);
  if (!st.body) return {0, 0};
  const BodyState& b = st.rb ? *St(st.rb) : st.own;
  return ToUnits(beforeStep && b.body ? b.velocityBeforeStep : st.body->GetLinearVelocity());
}

// Describes the meeting as `self` hears it. The relative velocity is the other's minus its own: a
// ball falling at (0, -5) on a still floor hears (0, 5), the floor hears (0, -5).
Collision MakeCollision(Collider& self, Collider& other, bool beforeStep) {
  Collision c;
  c.collider = &other;
  c.gameObject = &other.gameObject();
  c.rigidbody = St(&other)->rb;
  c.otherCollider = &self;
  c.relativeVelocity = VelocityOf(other, beforeStep) - VelocityOf(self, beforeStep);
  return c;
}

// Each side gets the normal that points towards itself. The first collision must belong to the
// collider of fixture A, so a caller whose pair runs the other way swaps the arguments.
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

// Walks two lists in step, both sorted by key without duplicates. A key only in the old list is an
// Exit, only in the new one an Enter, in both a Stay: old {1-2, 2-3} and new {2-3, 2-5} give Exit
// 1-2, Stay 2-3, Enter 2-5.
template <class Found>
void Diff(std::vector<Pair>& stored, std::vector<Pair>& now, std::vector<ContactEvent>& events, Found&& onFound) {
  size_t i = 0, j = 0;
  while (i < stored.size() || j < now.size()) {
    if (j == now.size() || (i < stored.size() && stored[i].key < now[j].key)) {
      events.push_back({ContactEvent::Exit, stored[i].a, stored[i].b, {}, {}});
      ++i;
    } else if (i == stored.size() || now[j].key < stored[i].key) {
      events.push_back({ContactEvent::Enter, now[j].a, now[j].b, {}, {}});
      // The index is the pair's place in the new list, so the caller can look up data kept in
      // parallel.
      onFound(events.back(), j);
      ++j;
    } else {
      events.push_back({ContactEvent::Stay, now[j].a, now[j].b, {}, {}});
      onFound(events.back(), j);
      ++i;
      ++j;
    }
  }
  // The new list becomes the one the next step compares with.
  stored = std::move(now);
}

// The lower id goes first, so 7 meeting 3 and 3 meeting 7 both have the key {3, 7} and count as
// one pair.
Pair MakePair(Collider* x, Collider* y) {
  if (St(y)->id < St(x)->id) std::swap(x, y);
  return {{St(x)->id, St(y)->id}, x, y};
}

// Tells both sides of each event, a first, then b.
void Deliver(World& w, std::vector<ContactEvent>& events, bool trigger) {
  static constexpr const char* kTriggerHooks[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
  static constexpr const char* kCollisionHooks[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
  for (auto& e : events) {
    for (int side = 0; side < 2; ++side) {
      // Looked up anew for each side, since the hooks of the first may have destroyed either
      // collider; the second then hears nothing.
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

  // Queries the tree once per child of each trigger's fixtures. The members set before a query
  // tell ReportFixture which shape is asking.
  void Run() {
    for (Collider* c : impl_.colliders) {
      auto& st = *St(c);
      // Fixtures of a disabled body have no place in the tree, and GetAABB needs one.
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
    // Two overlapping triggers find each other, and several fixtures may find the same pair.
    // Sorting brings the copies together for removal and gives Diff the order it needs.
    std::sort(out_.begin(), out_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    out_.erase(std::unique(out_.begin(), out_.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
               out_.end());
  }

  bool ReportFixture(b2Fixture* g) override {
    Collider* other = ColliderOf(g);
    // Colliders on the same body move as one and never trigger each other.
    if (other == self_ || g->GetBody() == fixture_->GetBody()) return true;
    // Static scenery meets static scenery all the time: one side must have a body.
    if (!St(self_)->rb && !St(other)->rb) return true;
    // ShouldCollide turns sensors away before it looks at layers, so the layer table has to be
    // asked here.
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

// Hooks run last, once the solve, the write-back and both comparisons are done, so they see
// finished poses and cannot disturb the lists being built.
void Physics2D::Step() {
  impl_->syncedEpoch = ~0ull;
  const float dt = static_cast<float>(world_.time().deltaTime);
  // With no time passed, or a NaN delta, nothing moves and no hooks are sent, not even Stay.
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
      // A frozen axis enters the solve without speed, and the position is noted because contacts
      // can still push the body along that axis.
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
      // Undoes what the solver did on a frozen axis: its speed is dropped and its coordinate
      // returns to the one noted before the solve.
      if (rb->freezePositionX) v.x = 0, p.x = b.frozenPosition.x;
      if (rb->freezePositionY) v.y = 0, p.y = b.frozenPosition.y;
      if (freeze) body->SetTransform(p, body->GetAngle());
      if (body->IsAwake() && TouchingSolid(body)) {
        // The solver leaves tiny speeds on resting bodies. Box2D's speed is converted to units
        // first: 0.03 units/s becomes 0, 0.06 stays. A body touching nothing keeps its slow drift.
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
    // A collider without a rigidbody may have a body of its own, which is finished here as the
    // loop above does not reach it.
    if (!st.rb && st.own.body) PostStepBody(st.own, c->transform(), true);
  }

  // 4. Contacts: what touches now against what touched before.
  std::vector<Pair> solidsNow;
  // Kept in step with `solidsNow`: entry i is the contact behind pair i.
  std::vector<b2Contact*> contactOf;
  for (b2Contact* k = impl.world.GetContactList(); k; k = k->GetNext()) {
    if (!k->IsTouching()) continue;
    solidsNow.push_back(MakePair(ColliderOf(k->GetFixtureA()), ColliderOf(k->GetFixtureB())));
    contactOf.push_back(k);
  }
  {
    // Indices are sorted instead of pairs, so the pairs and their contacts can be reordered
    // together.
    std::vector<size_t> order(solidsNow.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return solidsNow[x].key < solidsNow[y].key; });
    std::vector<Pair> sorted;
    std::vector<b2Contact*> sortedContacts;
    for (size_t i : order) {
      // Two colliders with several fixtures can have several contacts; the first in Box2D's list
      // stands for the pair and supplies its points.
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
    // No hook has run since the pairs were gathered, so both colliders are still there.
    Collider& a = *e.a.get();
    Collider& b = *e.b.get();
    // An Enter reports the speed of impact from before the solve; a Stay reports the speed after
    // it.
    const bool enter = e.kind == ContactEvent::Enter;
    e.forA = MakeCollision(a, b, enter);
    e.forB = MakeCollision(b, a, enter);
    // MakePair may have put fixture B's collider first, so the sides are matched before the points
    // and normals are handed out.
    if (ColliderOf(k->GetFixtureA()) == &a) {
      FillContacts(k, e.forA, e.forB);
    } else {
      FillContacts(k, e.forB, e.forA);
    }
  });
  // A pair that parted has no contact left, so its collisions carry no points, only the colliders
  // and their velocity after the solve.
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
    // The null test must come first, as the others read the collider.
    return !c || !St(c)->registered || St(c)->fixtures.empty() || c->isDestroyPending();
  };
  for (int trigger = 0; trigger < 2; ++trigger) {
    auto& pairs = trigger ? impl_->triggers : impl_->solids;
    std::vector<ContactEvent> events;
    // Events are collected while pairs are removed and delivered afterwards, because a hook must
    // not touch the list during the removal. A removed pair is unknown to the next Step, which
    // therefore sends no second Exit.
    std::erase_if(pairs, [&](const Pair& p) {
      if (!gone(p.a) && !gone(p.b)) return false;
      // If either collider no longer exists there is nobody to name in the hook, and the pair is
      // dropped silently.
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

}  // namespace eng
