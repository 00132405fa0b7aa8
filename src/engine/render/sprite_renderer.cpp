// Sprites: one picture at the object's world transform.
#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

#include <glm/common.hpp>

namespace eng {

// Resolves a sprite's picture, by name or from a pointer set in code, and adds it to the draw list
// at the object's world transform. Draw and Bounds both go through resolved(), which keeps its
// last lookup until the path changes. A sprite with a rig root above it is drawn under that root's
// layer and depth, mirrored and tinted along with it; without one it uses its own values.
void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Field("picture", &SpriteRenderer::picture)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Enum("sortingLayer", &SpriteRenderer::sortingLayer, HOUNDFALL_SORTING_LAYER_NAMES)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder)
      .Enum("material", &SpriteRenderer::material, HOUNDFALL_MATERIAL_NAMES)
      .Field("rig", &SpriteRenderer::rig);
}

void SpriteRenderer::SetPicture(std::string name) {
  picture.path = std::move(name);
  runtime_ = false;
}

// Setting cachedName_ to the new path makes resolved() return this pointer without a search by
// name. Null clears the path too, so nothing is drawn.
void SpriteRenderer::SetPicture(std::shared_ptr<const Picture> pic) {
  picture.path = pic ? pic->name : std::string();
  cachedName_ = picture.path;
  cached_ = std::move(pic);
  runtime_ = true;
}

// A picture set in code holds only while the path still matches cachedName_; writing another path
// into the public `picture` field switches back to lookup by name. A null result is kept as well,
// so an unknown name is searched once, not every frame.
const Picture* SpriteRenderer::resolved() const {
  if (runtime_ && picture.path == cachedName_) return cached_.get();
  if (picture.path != cachedName_) {
    cachedName_ = picture.path;
    cached_ = picture.path.empty() ? nullptr : Pictures::Find(picture.path);
  }
  return cached_.get();
}

bool SpriteRenderer::Bounds(Vec2& lo, Vec2& hi) const {
  const Picture* p = resolved();
  if (!p) return false;
  const Affine& m = transform().World();
  const Vec2 a = p->localMin(), b = p->localMax();
  // All four corners are mapped because under rotation any of them can become the extreme one.
  const Vec2 c[4] = {m.Apply(a), m.Apply({b.x, a.y}), m.Apply(b), m.Apply({a.x, b.y})};
  lo = hi = c[0];
  for (const Vec2& v : c) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  return true;
}

const SpriteRenderer* SpriteRenderer::RigRoot() const {
  // By the registered type, not a dynamic_cast: every part of every rig asks this every frame,
  // and the casts were a tenth of a crowd's frame.
  static const TypeInfo& sprite = TypeOf<SpriteRenderer>();
  // The walk starts at the parent, so a root does not find itself and draws with its own values.
  for (const GameObject* o = gameObject().parent(); o; o = o->parent())
    if (const auto* s = static_cast<const SpriteRenderer*>(o->GetComponent(sprite)); s && s->rig) return s;
  return nullptr;
}

void SpriteRenderer::Draw(DrawList& list) {
  const Picture* p = resolved();
  if (!p) return;
  const SpriteRenderer* root = RigRoot();
  if (!root) {
    list.AddPicture(*p, transform().World(), color, {sortingLayer, sortingOrder, transform().position().z}, material,
                    flipX, flipY);
    return;
  }
  if (!root->enabled()) return;  // the whole rig is switched off
  Affine world = transform().World();
  if (root->flipX || root->flipY) {
    // Mirror the part about the root's own axes, as if the root's picture were flipped.
    const Affine& r = root->transform().World();
    Affine inverse;
    if (r.Invert(inverse)) {
      // Read right to left: into the root's space, mirror, back to the world. With an unrotated
      // root at x = 10 and flipX on, a part at x = 13 lands at x = 7. A root that cannot be
      // inverted, such as one scaled to zero, leaves the part unmirrored.
      const Affine flip{root->flipX ? -1.0f : 1.0f, 0, 0, root->flipY ? -1.0f : 1.0f, 0, 0};
      world = r * flip * inverse * world;
    }
  }
  const Color tint{color.r * root->color.r, color.g * root->color.g, color.b * root->color.b, color.a * root->color.a};
  // Orders add up: a root at 5 with a part at 2 draws at 7. Material and the part's own flips
  // still come from the part.
  list.AddPicture(*p, world, tint, {root->sortingLayer, root->sortingOrder + sortingOrder, root->transform().position().z},
                  material, flipX, flipY);
}

void SpriteRenderer::OnEnable() { world().Service<Renderer>(); }

}  // namespace eng
