// The enemy test world with what the roster's tests share: bullet walls, fresh copies of
// templates, the live copies of an effect, and a frame-stepping wait.
#pragma once

#include "enemies_fixture.h"
#include "engine/content/templates.h"

namespace game::testing {

class RosterTest : public EnemiesTest {
 protected:
  /// A bullet wall standing on the ground at x.
  eng::GameObject* BulletWall(float x, float height = 60) {
    eng::GameObject* o = world->CreateObject("bullet wall");
    o->SetTag("bulletWall");
    o->SetLayer(eng::Layers::Index("bulletWall"));
    o->transform().SetPosition(eng::Vec2(x, kGroundTop + height / 2));
    o->AddComponent<eng::BoxCollider2D>()->size = {4, height};
    return o;
  }
  /// A fresh copy of a template at (x, y), not from the pool.
  template <class T>
  T* Make(const std::string& templateName, float x, float y = kGroundTop) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(templateName, eng::Vec3(x, y, 0), 0);
    EXPECT_NE(o, nullptr) << templateName;
    T* c = o ? o->GetComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << templateName;
    return c;
  }
  /// Live objects whose name begins with `prefix` (a template's copies).
  int Count(const std::string& prefix) {
    int n = 0;
    for (const auto& o : world->roots())
      if (!o->isDestroyPending() && o->activeInHierarchy() && o->name().rfind(prefix, 0) == 0) ++n;
    return n;
  }
  float X(const eng::Component* c) const { return c->transform().position().x; }
};

}  // namespace game::testing
