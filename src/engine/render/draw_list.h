// What is drawn this frame: quads in world units with a texture, a colour and a place in the
// sorting order. Components that draw derive from Drawable; the renderer collects, sorts (layer,
// order, then farther z first, then creation order), culls and batches them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/sorting.h"
#include "engine/render/view.h"

#include <array>
#include <cstdint>
#include <vector>

namespace eng {

class Texture;
struct Picture;

/// Where a quad falls in the drawing order. `serial` is filled in by the draw list.
struct DrawKey {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  float z = 0;  ///< Higher z is farther and drawn first.
};

struct Quad {
  const Texture* texture = nullptr;  ///< None: a solid colour. Must outlive the frame's drawing.
  std::array<Vec2, 4> corners{};     ///< World units: bottom left, bottom right, top right, top left.
  std::array<Vec2, 4> uv{};          ///< Texture coordinates 0..1 of those corners, y down.
  Color color = Color::White();      ///< Multiplies the texture.
  DrawKey key;
  Material material = Material::Lit;
  Blend blend = Blend::Alpha;
  int clip = -1;  ///< A clip rectangle from DrawList::AddClip, or -1.
};

class DrawList {
 public:
  explicit DrawList(const View& view) : view_(view) {}
  const View& view() const { return view_; }

  /// Adds a quad; it is dropped when it lies wholly outside the view.
  void Add(const Quad& quad);
  /// A picture drawn with the world map `world` (mirroring and negative scale included).
  void AddPicture(const Picture& picture, const Affine& world, Color color, DrawKey key,
                  Material material = Material::Lit, bool flipX = false, bool flipY = false,
                  Blend blend = Blend::Alpha, int clip = -1);
  /// A solid rectangle between world corners `lo` and `hi`.
  void AddRect(Vec2 lo, Vec2 hi, Color color, DrawKey key, Material material = Material::Unlit, int clip = -1);
  /// An axis-aligned world rectangle that quads may be clipped to; returns its index.
  int AddClip(Vec2 lo, Vec2 hi);

  // Used by the renderer.
  struct Entry {
    Quad quad;
    uint32_t serial;  ///< Order of adding: drawables are asked in creation order.
  };
  std::vector<Entry>& entries() { return entries_; }
  const std::vector<std::array<Vec2, 2>>& clips() const { return clips_; }
  void Clear() {
    culled_ = 0;
    entries_.clear();
    clips_.clear();
  }
  void SetView(const View& v) { view_ = v; }
  int culled() const { return culled_; }

 private:
  View view_;
  int culled_ = 0;
  std::vector<Entry> entries_;
  std::vector<std::array<Vec2, 2>> clips_;
};

/// A component that draws: the renderer calls Draw once a frame while it is enabled on an active
/// object. Create the world's Renderer (world.Service<Renderer>()) for anything to be collected.
class Drawable : public Component {
 public:
  virtual void Draw(DrawList& list) = 0;
};

}  // namespace eng
