// Small builders shared by the drawing tests: solid pictures, objects with sprites, pixel probes.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace eng::test {

inline constexpr int kShotWidth = 320, kShotHeight = 180;  ///< Pixels; the view is 444 x 250 units.

/// A picture of `columns` solid colours side by side, `units` wide and high at 1 pixel a unit.
inline std::shared_ptr<const Picture> Solid(std::vector<Color> columns, float units, std::string name) {
  const int side = 8 * static_cast<int>(columns.size());
  std::vector<uint8_t> px(static_cast<size_t>(side) * side * 4);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const Color& c = columns[static_cast<size_t>(x * columns.size() / side)];
      uint8_t* p = &px[(static_cast<size_t>(y) * side + x) * 4];
      p[0] = static_cast<uint8_t>(c.r * 255), p[1] = static_cast<uint8_t>(c.g * 255);
      p[2] = static_cast<uint8_t>(c.b * 255), p[3] = static_cast<uint8_t>(c.a * 255);
    }
  return Pictures::Whole(Texture::FromPixels(side, side, std::move(px)), side / units, {0.5f, 0.5f}, std::move(name));
}

inline SpriteRenderer* Sprite(World& w, const std::string& name, std::shared_ptr<const Picture> pic, Vec2 at,
                              SortingLayer layer = SortingLayer::Default, int order = 0) {
  GameObject* o = w.CreateObject(name);
  o->transform().SetPosition(at);
  auto* s = o->AddComponent<SpriteRenderer>();
  s->SetPicture(std::move(pic));
  s->sortingLayer = layer;
  s->sortingOrder = order;
  return s;
}

inline Camera* MakeCamera(World& w, Vec2 at = {0, 0}) {
  GameObject* o = w.CreateObject("Main Camera");
  o->SetTag("MainCamera");
  o->transform().SetPosition(Vec3(at, -10));
  return o->AddComponent<Camera>();
}

/// The colour drawn at world point `p`.
inline Color At(World& w, Vec2 p) {
  Renderer& r = w.Service<Renderer>();
  const Vec2 s = r.view().WorldToScreen(p);
  return r.ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
}

inline bool Near(const Color& a, const Color& b, float tolerance = 0.06f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace eng::test

namespace eng {
inline std::ostream& operator<<(std::ostream& os, const Color& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace eng
