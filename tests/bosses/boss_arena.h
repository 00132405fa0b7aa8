// The boss tests' arena: the world with the shipped HUD and a floor, seconds of frames, and the
// small stand-ins they place in it.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"

#include <cmath>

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

/// The arena's floor: a box `width` wide whose top is at y 0, tagged "ground", on `layer`.
inline eng::GameObject* ArenaFloor(eng::World& world, const char* name, const char* layer, float width) {
  eng::GameObject* floor = world.CreateObject(name);
  floor->SetTag("ground");
  floor->SetLayer(eng::Layers::Index(layer));
  floor->transform().SetPosition(eng::Vec3(0, -10, 0));
  floor->AddComponent<eng::BoxCollider2D>()->size = {width, 20};
  return floor;
}

/// A boss fight's test world on `World` (the plain test world or the hero's).
template <class World>
class BossArena : public World {
 protected:
  static constexpr int kFps = 60;

  /// `s` game seconds of frames, to the nearest frame.
  void Seconds(double s) { this->Step(static_cast<int>(std::lround(s * kFps))); }
  /// The shipped HUD, and with `floorName` the arena's floor (see ArenaFloor); returns the HUD.
  eng::GameObject* OpenArena(const char* floorName = nullptr, const char* layer = "ground", float width = 2000) {
    eng::GameObject* hud = this->Instantiate("ui/MainUI");
    if (floorName) ArenaFloor(*this->world, floorName, layer, width);
    return hud;
  }
};

}  // namespace game::testing
