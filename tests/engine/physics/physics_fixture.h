// A tiny world with layers, and helpers that place bodies and colliders in it.
#pragma once

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace eng::test {

/// Writes down every contact its object hears, with the frame it came in.
class Journal final : public Component {
 public:
  // The other object's name is copied, so an entry can still be read after that object is
  // destroyed. Objects that share a name cannot be told apart.
  struct Entry {
    std::string what;  ///< "trigger enter", "collision stay", ...
    std::string other;
    uint64_t frame;
  };
  std::vector<Entry> entries;
  // Holds collision enters only, as full copies, for tests that look at normals, points and
  // speeds. Stays and exits leave just an entry.
  std::vector<Collision> collisions;

  // An empty other matches every object, so Count("trigger exit") adds up the exits from all of
  // them.
  int Count(const std::string& what, const std::string& other = {}) const {
    int n = 0;
    for (auto& e : entries)
      if (e.what == what && (other.empty() || e.other == other)) ++n;
    return n;
  }
  // Gives the frame of the first match, or nullopt if the event never came, so one comparison
  // checks both.
  std::optional<uint64_t> FrameOf(const std::string& what) const {
    for (auto& e : entries)
      if (e.what == what) return e.frame;
    return std::nullopt;
  }
  void OnTriggerEnter(Collider& c) override { Note("trigger enter", c.gameObject()); }
  void OnTriggerStay(Collider& c) override { Note("trigger stay", c.gameObject()); }
  void OnTriggerExit(Collider& c) override { Note("trigger exit", c.gameObject()); }
  void OnCollisionEnter(const Collision& c) override { Note("collision enter", *c.gameObject), collisions.push_back(c); }
  void OnCollisionStay(const Collision& c) override { Note("collision stay", *c.gameObject); }
  void OnCollisionExit(const Collision& c) override { Note("collision exit", *c.gameObject); }
  void OnParticleCollision(GameObject& emitter) override { Note("particle", emitter); }

 private:
  // Reads the frame number at the moment of the call, which shows whether an event came in the
  // same frame as its cause.
  void Note(const char* what, const GameObject& other) {
    entries.push_back({what, other.name(), world().time().frameCount});
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr float kHeroGravity = 30;

  void SetUp() override {
    Layers::Define({"player", "enemy", "ground", "ladder"});
    // An empty settings value clears the ignored pairs, so a table loaded by one test does not
    // reach the next.
    LoadPhysicsSettings(Value());
  }

  // The object is placed and given its layer before the helpers add components to it. The layer
  // must be one that SetUp defined, or "Default".
  GameObject* Place(const std::string& name, Vec2 at, const std::string& layer = "Default") {
    GameObject* o = world.CreateObject(name);
    o->transform().SetPosition(at);
    o->SetLayer(Layers::Index(layer));
    return o;
  }
  /// A static box (no body).
  BoxCollider2D* Wall(const std::string& name, Vec2 at, Vec2 size, const std::string& layer = "ground") {
    auto* box = Place(name, at, layer)->AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
  }
  Rigidbody2D* Body(const std::string& name, Vec2 at, Vec2 size, BodyType type = BodyType::Dynamic,
                    const std::string& layer = "player") {
    GameObject* o = Place(name, at, layer);
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->bodyType = type;
    rb->gravityScale = kHeroGravity;
    // Keeps boxes upright, so a resting height is simply the floor's top plus half the box's
    // height.
    rb->freezeRotation = true;
    o->AddComponent<BoxCollider2D>()->size = size;
    return rb;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }

  // Must stay declared before physics, whose initializer uses it: members are built in the order
  // of declaration. Both exist before SetUp runs.
  World world;
  Physics2D& physics = Physics2D::Of(world);
};

}  // namespace eng::test
