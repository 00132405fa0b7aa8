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
// nudged so the blitter reads the texels meant. Corners are truncated to whole pixels, as the
// blitter would, the same for every quad, so quads that share an edge's coordinates share its
// pixels, whether SDL draws them as triangles or as rectangle copies.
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

/// Whether SDL's copy can take the quad of whole-pixel corners `p` as a rectangle: upright on
/// screen, not empty, and (textured) with each texture axis along one screen axis and its ends on
/// whole texels (`texelEnds`, texels of the low and high u and v, filled in). A picture turned a
/// quarter is upright too but its texels run across: the copy would not turn it, so it is not one.
inline bool CopiesAsRectangle(const std::array<SDL_FPoint, 4>& p, const std::array<Vec2, 4>& uv, int textureW,
                              int textureH, std::array<float, 4>& texelEnds) {
  // Edge 0-1 along the screen's x, or along its y.
  const bool alongX = p[0].y == p[1].y && p[2].y == p[3].y && p[1].x == p[2].x && p[3].x == p[0].x;
  const bool alongY = p[0].x == p[1].x && p[2].x == p[3].x && p[1].y == p[2].y && p[3].y == p[0].y;
  if (!(alongX || alongY) || p[0].x == p[2].x || p[0].y == p[2].y) return false;
  if (textureW <= 0 || textureH <= 0) return true;
  const bool uprightTexels = alongX ? uv[0].y == uv[1].y && uv[1].x == uv[2].x && uv[2].y == uv[3].y && uv[3].x == uv[0].x
                                    : uv[0].x == uv[1].x && uv[1].y == uv[2].y && uv[2].x == uv[3].x && uv[3].y == uv[0].y;
  if (!uprightTexels) return false;
  constexpr float kTolerance = 1.0f / 64;  ///< Texels: a picture's edge divided and multiplied back.
  const float w = static_cast<float>(textureW), h = static_cast<float>(textureH);
  const float u0 = uv[0].x * w, u2 = uv[2].x * w, v0 = uv[0].y * h, v2 = uv[2].y * h;
  texelEnds = {std::round(std::min(u0, u2)), std::round(std::max(u0, u2)), std::round(std::min(v0, v2)),
               std::round(std::max(v0, v2))};
  // A line of one texel would be filled with the plain colour, not copied.
  return texelEnds[0] < texelEnds[1] && texelEnds[2] < texelEnds[3] && std::abs(u0 - std::round(u0)) < kTolerance &&
         std::abs(u2 - std::round(u2)) < kTolerance && std::abs(v0 - std::round(v0)) < kTolerance &&
         std::abs(v2 - std::round(v2)) < kTolerance;
}

/// Appends a quad as two triangles, as it is: for one the blitter can take. Corners move to whole
/// pixels (the blitter truncates them so, and the copy must agree with it). An upright rectangle
/// of upright texels is split along its top-left to bottom-right diagonal, which SDL's software
/// renderer draws as one rectangle copy, a plain blit many times faster than its triangles; its
/// texture coordinates then name texel edges a quarter texel on the side the copy truncates
/// towards, so its source rectangle comes out exact, mirrored or not. Any other quad is split on a
/// diagonal SDL leaves to the triangle blitter (corners 0 and 2, or 1 and 3 where 0 to 2 runs from
/// the top left to the bottom right of an upright rectangle): texture coordinates move a quarter
/// texel in, so that its truncation of coordinate x size finds the texel meant whatever the
/// rounding of the division; on the highest column and row, one texel and a quarter, so its step
/// back lands on the last texel rather than the one before (the far edge of the texture stays 1:
/// nothing lies past it). Inline and cheap: it runs for nearly every quad.
inline void AddFour(const std::array<SDL_FPoint, 4>& px, const std::array<Vec2, 4>& uv, SDL_Color color,
                    int textureW, int textureH, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices,
                    bool mayCopy = true) {
  std::array<SDL_FPoint, 4> p;
  for (int i = 0; i < 4; ++i) p[i] = {std::trunc(px[i].x), std::trunc(px[i].y)};
  const size_t first = vertices.size();
  vertices.resize(first + 4);
  SDL_Vertex* out = vertices.data() + first;
  const int base = static_cast<int>(first);
  const size_t at = indices.size();
  indices.resize(at + 6);
  int* idx = indices.data() + at;
  const bool textured = textureW > 0 && textureH > 0;
  std::array<float, 4> ends;  // low and high u, low and high v, in texels
  if (mayCopy && CopiesAsRectangle(p, uv, textureW, textureH, ends)) {
    const float xl = std::min(p[0].x, p[2].x), yl = std::min(p[0].y, p[2].y);
    int topLeft = 0, bottomRight = 0;
    for (int i = 0; i < 4; ++i) {
      if (p[i].x == xl && p[i].y == yl) topLeft = i;
      if (p[i].x != xl && p[i].y != yl) bottomRight = i;
    }
    if (textured) {
      const float iw = 1.0f / static_cast<float>(textureW), ih = 1.0f / static_cast<float>(textureH);
      // The copy's source starts at trunc(top-left's texel) and spans trunc(bottom-right's - that):
      // the top left a quarter up, the bottom right a quarter on in the direction it lies.
      const bool mirrorU = uv[topLeft].x > uv[bottomRight].x, mirrorV = uv[topLeft].y > uv[bottomRight].y;
      for (int i = 0; i < 4; ++i) {
        const bool highU = uv[i].x * static_cast<float>(textureW) > (ends[0] + ends[1]) / 2;
        const bool highV = uv[i].y * static_cast<float>(textureH) > (ends[2] + ends[3]) / 2;
        const float du = i == topLeft || !mirrorU ? 0.25f : -0.25f, dv = i == topLeft || !mirrorV ? 0.25f : -0.25f;
        // SDL refuses coordinates outside 0..1; at the texture's edges 0 and 1 are exact anyway.
        out[i] = {p[i], color,
                  {std::clamp((ends[highU ? 1 : 0] + du) * iw, 0.0f, 1.0f), std::clamp((ends[highV ? 3 : 2] + dv) * ih, 0.0f, 1.0f)}};
      }
    } else {
      for (int i = 0; i < 4; ++i) out[i] = {p[i], color, {0, 0}};
    }
    // Two triangles on the diagonal (opposite corners), each with one of the other corners.
    idx[0] = base + topLeft, idx[1] = base + bottomRight, idx[2] = base + (topLeft + 1) % 4;
    idx[3] = base + topLeft, idx[4] = base + bottomRight, idx[5] = base + (topLeft + 3) % 4;
    return;
  }
  // The diagonal 0-2, unless that runs from the top left to the bottom right of an upright
  // rectangle (a turned picture, an additive solid): SDL would copy that as a rectangle.
  const float dx = p[2].x - p[0].x, dy = p[2].y - p[0].y;
  const bool upright = (p[0].x == p[1].x || p[0].y == p[1].y) && p[1].x + p[3].x == p[0].x + p[2].x &&
                       p[1].y + p[3].y == p[0].y + p[2].y;
  const int d = upright && dx * dy > 0 ? 1 : 0;  // the diagonal from corner d to corner d + 2
  const int e = d + 2;
  if (textured) {
    const float hu = std::max({uv[0].x, uv[1].x, uv[2].x, uv[3].x}), lu = std::min({uv[0].x, uv[1].x, uv[2].x, uv[3].x});
    const float hv = std::max({uv[0].y, uv[1].y, uv[2].y, uv[3].y}), lv = std::min({uv[0].y, uv[1].y, uv[2].y, uv[3].y});
    // The step back is per triangle, at its own highest texel: the correction holds when both
    // triangles hold the quad's lowest and highest, that is when the shared diagonal does, as in
    // any picture's quad. An axis of one texel's line (low = high) has none.
    const bool diagonal = std::max(uv[d].x, uv[e].x) >= hu && std::min(uv[d].x, uv[e].x) <= lu &&
                          std::max(uv[d].y, uv[e].y) >= hv && std::min(uv[d].y, uv[e].y) <= lv;
    const float iw = 1.0f / static_cast<float>(textureW), ih = 1.0f / static_cast<float>(textureH);
    const float inU = 0.25f * iw, inV = 0.25f * ih;
    const float upU = (diagonal && hu > lu ? 1.25f : 0.25f) * iw, upV = (diagonal && hv > lv ? 1.25f : 0.25f) * ih;
    for (int i = 0; i < 4; ++i)
      out[i] = {p[i], color,
                {std::min(uv[i].x + (uv[i].x >= hu ? upU : inU), 1.0f), std::min(uv[i].y + (uv[i].y >= hv ? upV : inV), 1.0f)}};
  } else {
    for (int i = 0; i < 4; ++i) out[i] = {p[i], color, {0, 0}};
  }
  idx[0] = base + d, idx[1] = base + d + 1, idx[2] = base + e;
  idx[3] = base + d, idx[4] = base + e, idx[5] = base + (d + 3) % 4;
}

/// A quad too large for the blitter: what lies in view, cut into cells it can take.
void AddLargeQuad(const std::array<SDL_FPoint, 4>& corners, const std::array<Vec2, 4>& uv, SDL_Color color,
                  int textureW, int textureH, const SDL_Rect& bounds, std::vector<SDL_Vertex>& vertices,
                  std::vector<int>& indices, bool mayCopy = true);

/// Appends a quad's triangles. `corners`: window pixels (bottom left, bottom right, top right, top
/// left, as Quad); `uv`: texture coordinates 0..1 of those corners; `textureW`/`textureH`: texels,
/// 0 for a solid colour; `bounds`: the pixels that can be drawn (the clip), what lies beyond may
/// be dropped; `mayCopy` false keeps the quad on triangles (SDL fills a solid rectangle blending by
/// alpha whatever the blend asked, so other solid ones must not be rectangles).
inline void AddQuad(const std::array<SDL_FPoint, 4>& px, const std::array<Vec2, 4>& uv, SDL_Color color,
                    int textureW, int textureH, const SDL_Rect& bounds, std::vector<SDL_Vertex>& vertices,
                    std::vector<int>& indices, bool mayCopy = true) {
  // Most quads are far inside the limits: a bound from the corners' box and the texture's size (a
  // triangle's doubled area is at most its box's) tells them apart cheaply.
  const float xl = std::min({px[0].x, px[1].x, px[2].x, px[3].x}), xh = std::max({px[0].x, px[1].x, px[2].x, px[3].x});
  const float yl = std::min({px[0].y, px[1].y, px[2].y, px[3].y}), yh = std::max({px[0].y, px[1].y, px[2].y, px[3].y});
  const float reach = textureW > 0 ? static_cast<float>(std::max(textureW, textureH) + 2) : 1.0f;
  if (xl >= -kMaxCoordinate && xh <= kMaxCoordinate && yl >= -kMaxCoordinate && yh <= kMaxCoordinate &&
      4 * (xh - xl) * (yh - yl) * reach < kAreaTexelBudget) {
    AddFour(px, uv, color, textureW, textureH, vertices, indices, mayCopy);
  } else {
    AddLargeQuad(px, uv, color, textureW, textureH, bounds, vertices, indices, mayCopy);
  }
}

}  // namespace eng::soft
