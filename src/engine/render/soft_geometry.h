// Quads as triangles that SDL 2's software renderer (headless shots, maps, tests; a window without
// a GPU) draws right.
//
// Its triangle blitter (SDL 2.26) works in integers and has habits that show on screen:
// - it multiplies a triangle's doubled area (in half pixels) by the texel coordinates of its third
//   corner in 32 bits, so a triangle covering much of the window that reads far into an atlas
//   page wraps round and reads other pictures of the page; corners far off screen overflow its
//   edge functions the same way;
// - it truncates texture coordinates x size to whole texels, so a coordinate a rounding short of
//   a texel reads the one before;
// - it reads a triangle's highest texel row and column as one less, so the last column and row
//   of every picture go missing and the rest stretches (plain to see when zoomed in).
// So a quad too large for those integers is cut to what lies in view and into cells along whole
// texel lines (exact: a cell's corners are whole texels, and neighbouring cells share their
// corners' positions bit for bit, so no seam opens between them), and texture coordinates are
// nudged so the blitter reads the texels meant. Corners stay where they are: the blitter truncates
// them to whole pixels, the same for every quad, so quads that share an edge's coordinates share
// its pixels.
#pragma once

#include "engine/core/math.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <vector>

namespace eng::soft {

/// Pixels from the origin a corner may lie; the blitter's edge functions overflow past about twice that.
inline constexpr float kMaxCoordinate = 8192;
/// The blitter multiplies 4 x a triangle's doubled area in pixels by a texel coordinate in 32 bits;
/// staying under half that range leaves room for its edge offsets and rounding.
inline constexpr float kAreaTexelBudget = 1 << 30;

/// Appends a quad as two triangles, as it is: for one the blitter can take. Texture coordinates
/// move a quarter texel in, so that the blitter's truncation of coordinate x size finds the texel
/// meant whatever the rounding of the division; on the highest column and row, one texel and a
/// quarter, so its step back lands on the last texel rather than the one before (the far edge of
/// the texture stays 1: nothing lies past it). Inline and without branches on the corners: it
/// runs for nearly every quad, flipped or not.
inline void AddFour(const std::array<SDL_FPoint, 4>& px, const std::array<Vec2, 4>& uv, SDL_Color color,
                    int textureW, int textureH, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  const size_t first = vertices.size();
  vertices.resize(first + 4);
  SDL_Vertex* out = vertices.data() + first;
  if (textureW > 0 && textureH > 0) {
    const float hu = std::max({uv[0].x, uv[1].x, uv[2].x, uv[3].x}), lu = std::min({uv[0].x, uv[1].x, uv[2].x, uv[3].x});
    const float hv = std::max({uv[0].y, uv[1].y, uv[2].y, uv[3].y}), lv = std::min({uv[0].y, uv[1].y, uv[2].y, uv[3].y});
    // The step back is per triangle, at its own highest texel: the correction holds when both
    // triangles hold the quad's lowest and highest, that is when the shared diagonal (corners 0
    // and 2) does, as in any picture's quad. An axis of one texel's line (low = high) has none.
    const bool diagonal = std::max(uv[0].x, uv[2].x) >= hu && std::min(uv[0].x, uv[2].x) <= lu &&
                          std::max(uv[0].y, uv[2].y) >= hv && std::min(uv[0].y, uv[2].y) <= lv;
    const float iw = 1.0f / static_cast<float>(textureW), ih = 1.0f / static_cast<float>(textureH);
    const float inU = 0.25f * iw, inV = 0.25f * ih;
    const float upU = (diagonal && hu > lu ? 1.25f : 0.25f) * iw, upV = (diagonal && hv > lv ? 1.25f : 0.25f) * ih;
    for (int i = 0; i < 4; ++i)
      out[i] = {px[i], color,
                {std::min(uv[i].x + (uv[i].x >= hu ? upU : inU), 1.0f), std::min(uv[i].y + (uv[i].y >= hv ? upV : inV), 1.0f)}};
  } else {
    for (int i = 0; i < 4; ++i) out[i] = {px[i], color, {0, 0}};
  }
  const int base = static_cast<int>(first);
  const size_t at = indices.size();
  indices.resize(at + 6);
  int* idx = indices.data() + at;
  idx[0] = base, idx[1] = base + 1, idx[2] = base + 2, idx[3] = base, idx[4] = base + 2, idx[5] = base + 3;
}

/// A quad too large for the blitter: what lies in view, cut into cells it can take.
void AddLargeQuad(const std::array<SDL_FPoint, 4>& corners, const std::array<Vec2, 4>& uv, SDL_Color color,
                  int textureW, int textureH, const SDL_Rect& bounds, std::vector<SDL_Vertex>& vertices,
                  std::vector<int>& indices);

/// Appends a quad's triangles. `corners`: window pixels (bottom left, bottom right, top right, top
/// left, as Quad); `uv`: texture coordinates 0..1 of those corners; `textureW`/`textureH`: texels,
/// 0 for a solid colour; `bounds`: the pixels that can be drawn (the clip), what lies beyond may
/// be dropped.
inline void AddQuad(const std::array<SDL_FPoint, 4>& px, const std::array<Vec2, 4>& uv, SDL_Color color,
                    int textureW, int textureH, const SDL_Rect& bounds, std::vector<SDL_Vertex>& vertices,
                    std::vector<int>& indices) {
  // Most quads are far inside the limits: a bound from the corners' box and the texture's size (a
  // triangle's doubled area is at most its box's) tells them apart cheaply.
  const float xl = std::min({px[0].x, px[1].x, px[2].x, px[3].x}), xh = std::max({px[0].x, px[1].x, px[2].x, px[3].x});
  const float yl = std::min({px[0].y, px[1].y, px[2].y, px[3].y}), yh = std::max({px[0].y, px[1].y, px[2].y, px[3].y});
  const float reach = textureW > 0 ? static_cast<float>(std::max(textureW, textureH) + 2) : 1.0f;
  if (xl >= -kMaxCoordinate && xh <= kMaxCoordinate && yl >= -kMaxCoordinate && yh <= kMaxCoordinate &&
      4 * (xh - xl) * (yh - yl) * reach < kAreaTexelBudget) {
    AddFour(px, uv, color, textureW, textureH, vertices, indices);
  } else {
    AddLargeQuad(px, uv, color, textureW, textureH, bounds, vertices, indices);
  }
}

}  // namespace eng::soft
