// Solid quads filled by our span filler against SDL's software renderer drawing the triangles the
// same quads made before (upright ones as its blended rectangle fill): upright, a quarter turn and
// odd angles, translucent and added, off the pixel grid and over a clip's edge; the same pixels
// change, each colour within a step of SDL's, and what lies under stays opaque.
#include "engine/render/soft_blit.h"
#include "engine/render/soft_geometry.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace eng::soft {
namespace {

constexpr int kW = 96, kH = 80;

/// A backdrop of changing colours, so a blend shows against each.
void Backdrop(SDL_Surface* s) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] =
          0xff000000u | static_cast<uint32_t>(x * 2) << 16 | static_cast<uint32_t>(y * 3) << 8 | static_cast<uint32_t>(255 - x);
}

TEST(SolidFill, MatchesSdlsTrianglesAndRectanglesPixelByPixel) {
  const struct {
    float degrees, half, cx, cy;  ///< A square of side 2 x half centred at (cx, cy), pixels.
    std::array<uint8_t, 4> color;  ///< R, G, B, A.
    SDL_BlendMode blend;
    SDL_Rect clip;
  } cases[] = {
      {0, 20.5f, 40.3f, 38.7f, {18, 16, 24, 255}, SDL_BLENDMODE_BLEND, {0, 0, kW, kH}},
      {0, 20.5f, 40.3f, 38.7f, {200, 90, 30, 128}, SDL_BLENDMODE_BLEND, {0, 0, kW, kH}},
      {0, 30, 48, 40, {18, 16, 24, 37}, SDL_BLENDMODE_BLEND, {10, 12, 50, 40}},
      {90, 17.25f, 50.6f, 41.2f, {250, 250, 250, 200}, SDL_BLENDMODE_BLEND, {0, 0, kW, kH}},
      {-33, 22, 47.5f, 39.5f, {18, 16, 24, 255}, SDL_BLENDMODE_BLEND, {0, 0, kW, kH}},
      {-33, 22, 47.5f, 39.5f, {120, 60, 240, 90}, SDL_BLENDMODE_BLEND, {0, 0, kW, kH}},
      {-71.4f, 26, 60.2f, 30.9f, {18, 16, 24, 160}, SDL_BLENDMODE_BLEND, {20, 0, 60, 60}},
      {12, 24, 45, 45, {100, 50, 200, 120}, SDL_BLENDMODE_ADD, {0, 0, kW, kH}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.degrees << " degrees, alpha " << int(k.color[3]));
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(sdl, nullptr);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(sdl);
    ASSERT_NE(r, nullptr);
    Backdrop(sdl);
    std::vector<uint32_t> before(static_cast<size_t>(kW) * kH), ours(before.size());
    for (int y = 0; y < kH; ++y) std::memcpy(&before[static_cast<size_t>(y) * kW], static_cast<uint8_t*>(sdl->pixels) + y * sdl->pitch, kW * 4);
    ours = before;

    // Corners as a quad gives them: bottom left, bottom right, top right, top left.
    const float a = k.degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    const float local[4][2] = {{-k.half, k.half}, {k.half, k.half}, {k.half, -k.half}, {-k.half, -k.half}};
    std::array<SDL_FPoint, 4> px;
    std::array<std::array<float, 2>, 4> p;
    for (int i = 0; i < 4; ++i) {
      px[i] = {k.cx + local[i][0] * c - local[i][1] * s, k.cy + local[i][0] * s + local[i][1] * c};
      p[i] = {std::trunc(px[i].x), std::trunc(px[i].y)};
    }
    // SDL: the triangles the renderer handed it, rectangles allowed only when blending by alpha.
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    const SDL_Color col{k.color[0], k.color[1], k.color[2], k.color[3]};
    AddQuad(px, {}, col, 0, 0, k.clip, v, idx, k.blend == SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(r, k.blend);
    SDL_RenderSetClipRect(r, &k.clip);
    ASSERT_EQ(SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size())), 0);
    SDL_RenderFlush(r);

    std::vector<uint32_t> row;
    const Frame32 frame{reinterpret_cast<uint8_t*>(ours.data()), kW * 4, kW, kH};
    const int64_t written = FillQuad(frame, {k.clip.x, k.clip.y, k.clip.w, k.clip.h}, p,
                                     k.blend == SDL_BLENDMODE_ADD ? CopyBlend::Add : CopyBlend::Alpha, k.color, row);
    int changed = 0, wrong = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const uint32_t want = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(sdl->pixels) + y * sdl->pitch)[x];
        const uint32_t got = ours[static_cast<size_t>(y) * kW + x], was = before[static_cast<size_t>(y) * kW + x];
        changed += want != was;
        int most = 0;
        for (int b = 0; b < 24; b += 8) most = std::max(most, std::abs(static_cast<int>((want >> b) & 0xff) - static_cast<int>((got >> b) & 0xff)));
        // Colours within a step where SDL drew, and untouched where it did not. The alpha is what
        // lies under an opaque one: SDL's blit of a turned one takes a step or two off it.
        if ((most > 1 || (want == was) != (got == was) || (got >> 24) != 255) && ++wrong <= 6)
          ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << std::hex << got << ", SDL " << want << ", was " << was;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(changed, 400);  // the quad was drawn, and largely
    EXPECT_GE(written, changed);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(sdl);
  }
}

}  // namespace
}  // namespace eng::soft
