// Small stand-ins the boss tests place in an arena.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"

namespace game::testing {

/// A small trigger box on the player layer at `at`: what a boss's searches and reach lines see of
/// the hero, without the hero.
inline eng::GameObject* PlayerLayerBox(eng::World& world, eng::Vec2 at) {
  eng::GameObject* o = world.CreateObject("target");
  o->SetLayer(eng::Layers::Index("player"));
  o->transform().SetPosition(eng::Vec3(at, 0));
  auto* box = o->AddComponent<eng::BoxCollider2D>();
  box->size = {10, 10};
  box->isTrigger = true;
  return o;
}

}  // namespace game::testing
