// Adding quads to the frame's list, with culling against the view.
#include "engine/render/draw_list.h"

#include "engine/render/picture.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace eng {

// Turns pictures and rectangles into quads of four world corners and keeps those that may show.
// AddPicture and AddRect both end in Add, which tests the quad's bounding box against the view and
// counts what it drops. A kept quad's serial is its index in the entries when added, so dropped
// quads leave no gaps in the numbering. An index from AddClip holds until Clear empties both
// lists.
void DrawList::Add(const Quad& quad) {
  Vec2 lo = quad.corners[0], hi = quad.corners[0];
  for (const Vec2& c : quad.corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  if (!view_.Overlaps(lo, hi) || quad.color.a <= 0) {
    ++culled_;
    return;
  }
  entries_.push_back({quad, static_cast<uint32_t>(entries_.size())});
}

void DrawList::AddPicture(const Picture& picture, const Affine& world, Color color, DrawKey key, Material material,
                          bool flipX, bool flipY, Blend blend, int clip) {
  if (!picture.texture || picture.w <= 0 || picture.h <= 0) return;
  Vec2 lo = picture.localMin(), hi = picture.localMax();
  // A flip mirrors the picture about its pivot; the texture's corners go with the geometry.
  if (flipX) lo.x = -lo.x, hi.x = -hi.x;
  // A flip leaves lo above hi: x from -1 to 3 becomes 1 to -3. Add takes the minimum and maximum
  // over the corners, so culling still works.
  if (flipY) lo.y = -lo.y, hi.y = -hi.y;
  const float tw = static_cast<float>(picture.texture->width());
  const float th = static_cast<float>(picture.texture->height());
  const float u0 = picture.x / tw, u1 = (picture.x + picture.w) / tw;
  const float v0 = picture.y / th, v1 = (picture.y + picture.h) / th;
  Quad q;
  q.texture = picture.texture.get();
  q.corners = {world.Apply({lo.x, lo.y}), world.Apply({hi.x, lo.y}), world.Apply({hi.x, hi.y}),
               world.Apply({lo.x, hi.y})};
  // The bottom corners take v1, the larger v, because v grows downwards while world y grows
  // upwards.
  q.uv = {Vec2(u0, v1), Vec2(u1, v1), Vec2(u1, v0), Vec2(u0, v0)};
  q.color = color;
  q.key = key;
  q.material = material;
  q.blend = blend;
  q.clip = clip;
  Add(q);
}

void DrawList::AddRect(Vec2 lo, Vec2 hi, Color color, DrawKey key, Material material, int clip) {
  Quad q;
  q.corners = {Vec2(lo.x, lo.y), Vec2(hi.x, lo.y), Vec2(hi.x, hi.y), Vec2(lo.x, hi.y)};
  q.color = color;
  q.key = key;
  q.material = material;
  q.clip = clip;
  Add(q);
}

int DrawList::AddClip(Vec2 lo, Vec2 hi) {
  clips_.push_back({glm::min(lo, hi), glm::max(lo, hi)});
  return static_cast<int>(clips_.size()) - 1;
}

}  // namespace eng
