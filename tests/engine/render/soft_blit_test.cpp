// Pictures copied 1:1 at their drawn size into a frame: resampled at each pixel's centre, kept from
// their second frame, clipped to the frame and the clip without touching a byte outside, blended
// as SDL blends, and resampled anew when the frame's size changes (a resized window).
#include "engine/render/soft_blit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace eng::soft {
namespace {

constexpr uint32_t kRed = 0xffff0000u, kGuard = 0x5a5a5a5au;
constexpr std::array<uint8_t, 4> kWhite{255, 255, 255, 255};

/// A 4 x 2 picture: opaque red on its left half, blue at half alpha on its right.
std::vector<uint8_t> Picture() {
  std::vector<uint8_t> px;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool left = x < 2;
      for (uint8_t b : {uint8_t(left ? 255 : 0), uint8_t(0), uint8_t(left ? 0 : 255), uint8_t(left ? 255 : 128)}) px.push_back(b);
    }
  return px;
}

/// A frame with a border of guard pixels round it (its pitch runs past its width).
struct Canvas {
  int w, h;
  std::vector<uint32_t> px;
  Canvas(int width, int height) : w(width), h(height), px(static_cast<size_t>(width + 2) * (height + 2), kGuard) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) At(x, y) = 0xff000000u;
  }
  uint32_t& At(int x, int y) { return px[static_cast<size_t>(y + 1) * (w + 2) + x + 1]; }
  Frame32 frame() { return {reinterpret_cast<uint8_t*>(&At(0, 0)), (w + 2) * 4, w, h}; }
  bool GuardsIntact() {
    for (int x = -1; x <= w; ++x)
      if (At(x, -1) != kGuard || At(x, h) != kGuard) return false;
    for (int y = 0; y < h; ++y)
      if (At(-1, y) != kGuard || At(w, y) != kGuard) return false;
    return true;
  }
};

/// The picture scaled by `scale` with its top left at (x, y).
TexelMap Scaled(float scale) {
  TexelMap m;
  m.dudx = m.dvdy = 1 / scale;
  m.hu = 4, m.hv = 2;
  return m;
}

TEST(SoftBlit, APictureIsKeptAtItsSizeAndResampledWhenTheFrameChangesSize) {
  const std::vector<uint8_t> pic = Picture();
  PictureCache cache;
  // Half-alpha blue over black: 128 * 255 / 255 premultiplied, nothing of the black left.
  const uint32_t blueOverBlack = 0xff000080u;
  struct Step {
    int frameW, frameH;
    float scale;
    int resampled;     ///< Expected this frame.
    size_t keptBytes;  ///< Expected after it.
  };
  const Step steps[] = {
      {40, 20, 2, 1, 0},               // first asked for: drawn straight, not kept
      {40, 20, 2, 1, 8 * 4 * 4},       // second frame: kept
      {40, 20, 2, 0, 8 * 4 * 4},       // third: copied
      {60, 30, 3, 1, 0},               // the window grew: everything goes, drawn at the new size
      {60, 30, 3, 1, 12 * 6 * 4},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.frameW << " x " << s.frameH << " at " << s.scale);
    cache.EndFrame(s.frameW, s.frameH);
    Canvas c(s.frameW, s.frameH);
    const int w = static_cast<int>(4 * s.scale), h = static_cast<int>(2 * s.scale);
    PictureCache::Counts n;
    cache.Draw(c.frame(), {0, 0, c.w, c.h}, 7, 1, pic.data(), 4, {3, 2, w, h}, Scaled(s.scale), CopyBlend::Alpha, kWhite, n);
    EXPECT_EQ(n.resampled, s.resampled);
    EXPECT_EQ(cache.bytes(), s.keptBytes);
    EXPECT_EQ(n.pixels, w * h);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const bool inside = x >= 3 && x < 3 + w && y >= 2 && y < 2 + h;
        const uint32_t want = !inside ? 0xff000000u : x < 3 + w / 2 ? kRed : blueOverBlack;
        ASSERT_EQ(c.At(x, y), want) << "pixel (" << x << ", " << y << ")";
      }
  }
}

TEST(SoftBlit, AnOpaquePictureUnderATranslucentTintStillBlends) {
  // A disabled button: its opaque middle under the half-alpha grey tint shows what lies behind,
  // as its translucent edges do, both when drawn straight and once kept.
  std::vector<uint8_t> red;
  for (int i = 0; i < 4; ++i)
    for (uint8_t b : {uint8_t(255), uint8_t(0), uint8_t(0), uint8_t(255)}) red.push_back(b);
  TexelMap m;
  m.dudx = m.dvdy = 0.5f;
  m.hu = 2, m.hv = 2;
  PictureCache cache;
  const std::array<uint8_t, 4> halfGrey{200, 200, 200, 128};
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    cache.EndFrame(8, 8);
    Canvas c(8, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) c.At(x, y) = 0xff00c800u;  // green behind
    PictureCache::Counts n;
    cache.Draw(c.frame(), {0, 0, 8, 8}, 9, 1, red.data(), 2, {2, 2, 4, 4}, m, CopyBlend::Alpha, halfGrey, n);
    const uint32_t px = c.At(3, 3);
    EXPECT_NEAR(static_cast<int>((px >> 16) & 0xff), 200 * 128 / 255, 2);  // red at half
    EXPECT_NEAR(static_cast<int>((px >> 8) & 0xff), 200 * 127 / 255, 2);   // half the green left
    EXPECT_EQ(c.At(0, 0), 0xff00c800u);
  }
}

TEST(SoftBlit, CopiesAreClippedToTheFrameAndTheClipAndTurnAsTheirMapSays) {
  const std::vector<uint8_t> pic = Picture();
  struct Case {
    const char* what;
    PixelRect dest;
    PixelRect clip;
    TexelMap map;
  };
  TexelMap turned;  // a quarter turn: down the screen runs along the picture's width
  turned.u0 = 0, turned.v0 = 2, turned.dvdx = -0.5f, turned.dudy = 0.5f, turned.hu = 4, turned.hv = 2;
  TexelMap mirrored = Scaled(2);
  mirrored.u0 = 4, mirrored.dudx = -0.5f;
  const Case cases[] = {
      {"over the top-left corner", {-5, -3, 8, 4}, {0, 0, 20, 10}, Scaled(2)},
      {"over the bottom-right corner", {16, 8, 8, 4}, {0, 0, 20, 10}, Scaled(2)},
      {"within a clip", {2, 2, 8, 4}, {4, 3, 3, 2}, Scaled(2)},
      {"turned by a quarter", {5, 1, 4, 8}, {0, 0, 20, 10}, turned},
      {"mirrored", {5, 1, 8, 4}, {0, 0, 20, 10}, mirrored},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    PictureCache cache;
    Canvas c(20, 10);
    PictureCache::Counts n;
    cache.Draw(c.frame(), k.clip, 1, 1, pic.data(), 4, k.dest, k.map, CopyBlend::None, kWhite, n);
    EXPECT_TRUE(c.GuardsIntact());
    int64_t inside = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const bool in = x >= k.dest.x && x < k.dest.x + k.dest.w && y >= k.dest.y && y < k.dest.y + k.dest.h &&
                        x >= k.clip.x && x < k.clip.x + k.clip.w && y >= k.clip.y && y < k.clip.y + k.clip.h;
        if (!in) {
          ASSERT_EQ(c.At(x, y), 0xff000000u) << "pixel (" << x << ", " << y << ")";
          continue;
        }
        ++inside;
        // The texel under the pixel's centre: red on the picture's left half.
        const float fx = static_cast<float>(x - k.dest.x) + 0.5f, fy = static_cast<float>(y - k.dest.y) + 0.5f;
        const float u = k.map.u0 + k.map.dudx * fx + k.map.dudy * fy;
        const uint32_t want = u < 2 ? kRed : 0x80000080u;  // blue premultiplied, copied as it is
        ASSERT_EQ(c.At(x, y), want) << "pixel (" << x << ", " << y << ")";
      }
    EXPECT_EQ(n.pixels, inside);
    EXPECT_GT(inside, 0);
  }
}

TEST(SoftBlit, BlendsAsSdlDoes) {
  // SDL's blend of a straight-alpha source: dst = src * a / 255 + dst * (255 - a) / 255, each
  // product truncated; add: dst + src * a / 255, at most 255, the destination's alpha kept; a
  // tint multiplies the source's colour and alpha first.
  struct Case {
    CopyBlend blend;
    std::array<uint8_t, 4> tint;
    std::array<uint8_t, 4> src;  ///< Straight B, G, R, A.
    std::array<uint8_t, 4> dst;
  };
  const Case cases[] = {
      {CopyBlend::Alpha, kWhite, {200, 100, 50, 255}, {10, 20, 30, 255}},
      {CopyBlend::Alpha, kWhite, {200, 100, 50, 128}, {10, 20, 30, 255}},
      {CopyBlend::Alpha, kWhite, {255, 255, 255, 1}, {90, 91, 92, 255}},
      {CopyBlend::Alpha, kWhite, {200, 100, 50, 0}, {10, 20, 30, 255}},
      {CopyBlend::Alpha, {255, 128, 64, 255}, {200, 200, 200, 200}, {100, 100, 100, 255}},
      {CopyBlend::Alpha, {255, 255, 255, 100}, {200, 200, 200, 255}, {100, 100, 100, 255}},
      {CopyBlend::Add, kWhite, {200, 100, 50, 200}, {100, 200, 250, 77}},
      {CopyBlend::Add, {10, 255, 255, 255}, {200, 100, 50, 255}, {100, 200, 250, 255}},
      {CopyBlend::None, {128, 128, 128, 255}, {200, 100, 50, 255}, {1, 2, 3, 255}},
  };
  for (const Case& k : cases) {
    // The tint in B, G, R order, as the pixels.
    const int t[4] = {k.tint[2], k.tint[1], k.tint[0], k.tint[3]};
    int s[4];
    for (int i = 0; i < 4; ++i) s[i] = k.src[i] * t[i] / 255;
    int want[4];
    for (int i = 0; i < 4; ++i) {
      const int pre = i == 3 ? s[3] : s[i] * s[3] / 255;
      switch (k.blend) {
        case CopyBlend::Alpha: want[i] = pre + k.dst[i] * (255 - s[3]) / 255; break;
        case CopyBlend::Add: want[i] = i == 3 ? k.dst[3] : std::min(255, k.dst[i] + pre); break;
        case CopyBlend::None: want[i] = pre; break;
      }
    }
    // Seven pixels, so that both the four-at-a-time loop and the rest run.
    const uint32_t pre = static_cast<uint32_t>(k.src[0] * k.src[3] / 255) | static_cast<uint32_t>(k.src[1] * k.src[3] / 255) << 8 |
                         static_cast<uint32_t>(k.src[2] * k.src[3] / 255) << 16 | static_cast<uint32_t>(k.src[3]) << 24;
    const uint32_t dst = k.dst[0] | k.dst[1] << 8 | k.dst[2] << 16 | static_cast<uint32_t>(k.dst[3]) << 24;
    std::vector<uint32_t> src(7, pre), out(7, dst);
    BlendRow(out.data(), src.data(), 7, k.blend, k.tint);
    for (uint32_t o : out)
      for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(static_cast<int>((o >> (8 * i)) & 0xff), want[i], 2)
            << "channel " << i << " of src " << int(k.src[i]) << " a " << int(k.src[3]) << " over " << int(k.dst[i]);
  }
}

TEST(SoftBlit, ARowBlendsFourAtATimeAsPixelByPixel) {
  // A row of varied pixels (runs of nothing, of opaque and of translucent ones, of lengths that
  // split the four-pixel steps every way) over a varied frame row: blended whole it must give the
  // bytes each pixel gives blended alone, in its place, under every blend, tinted or not.
  std::vector<uint32_t> src, dst;
  uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int run : {3, 8, 5, 16, 1, 9, 12, 4, 7, 2}) {
    const uint32_t kind = next() % 3;
    for (int i = 0; i < run; ++i) {
      const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : next() >> 24;
      const uint32_t c = next();
      uint32_t pre = a << 24;
      for (int k = 0; k < 3; ++k) pre |= (((c >> (8 * k)) & 0xff) * a / 255) << (8 * k);
      src.push_back(pre);
      dst.push_back(next() | 0xff000000u);
    }
  }
  const int n = static_cast<int>(src.size());
  for (CopyBlend blend : {CopyBlend::Alpha, CopyBlend::Add, CopyBlend::None})
    for (const std::array<uint8_t, 4>& tint : {kWhite, std::array<uint8_t, 4>{200, 90, 255, 160}}) {
      std::vector<uint32_t> whole = dst, alone = dst;
      BlendRow(whole.data(), src.data(), n, blend, tint);
      for (int i = 0; i < n; ++i) BlendRow(&alone[static_cast<size_t>(i)], &src[static_cast<size_t>(i)], 1, blend, tint);
      EXPECT_EQ(whole, alone) << "blend " << static_cast<int>(blend) << ", tinted " << (tint != kWhite);
    }
}

TEST(SoftBlit, ATurnedRowReadsFourTexelsAtATimeAsThePlainLoopReadsThemOneByOne) {
  // A 7 x 5 picture whose texels are their own index; rows that run off every side (clamped),
  // backwards, steeply, and of lengths that leave a tail.
  constexpr int kTw = 7, kTh = 5;
  std::vector<uint32_t> texels(kTw * kTh);
  for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<uint32_t>(i);
  const struct {
    float u0, v0, dudx, dvdx;
    int n;
  } rows[] = {
      {0.5f, 0.5f, 0.8191520f, 0.5735765f, 9},     // turned by 35 degrees, off the right side
      {6.9f, 4.9f, -0.7071068f, -0.7071068f, 11},  // backwards from the far corner, off the top left
      {-2.3f, 2.2f, 1.3f, 0.01f, 16},              // in from the left, out at the right
      {3.5f, -1.5f, 0.0f, 0.9f, 7},                // down a column, from above it
      {1.25f, 3.75f, 0.6400001f, -0.33f, 3},       // shorter than four
      {0.0f, 0.0f, 0.0f, 0.0f, 0},                 // nothing
  };
  for (const auto& r : rows) {
    std::vector<uint32_t> got(static_cast<size_t>(r.n) + 1, kGuard), want(static_cast<size_t>(r.n) + 1, kGuard);
    FetchTurnedRow(texels.data(), kTw, kTh, r.u0, r.v0, r.dudx, r.dvdx, r.n, got.data());
    for (int i = 0; i < r.n; ++i) {
      const float u = std::clamp(r.u0 + static_cast<float>(i) * r.dudx, 0.0f, float{kTw - 1});
      const float v = std::clamp(r.v0 + static_cast<float>(i) * r.dvdx, 0.0f, float{kTh - 1});
      want[static_cast<size_t>(i)] = static_cast<uint32_t>(static_cast<int>(v) * kTw + static_cast<int>(u));
    }
    EXPECT_EQ(got, want) << "row from (" << r.u0 << ", " << r.v0 << ") by (" << r.dudx << ", " << r.dvdx << ")";
  }
}

TEST(SoftBlit, ATurnedPoseDrawnAgainIsCopiedAsItsSpansWroteItHereOrElsewhere) {
  // A 6 x 9 part (every texel its own colour; a translucent one and an opaque one) turned by 33
  // degrees on whole-pixel corners: drawn straight on its first frame, kept on its second (or on
  // its second time in the first frame: walkers of one rig in step), copied on its third, there or
  // moved (a second walker in step), under tints, edges and clips. The copy must give the bytes the
  // span filler gives at the place it is copied to.
  constexpr int kTw = 6, kTh = 9;
  auto part = [](bool opaque) {
    std::vector<uint8_t> px;
    for (int i = 0; i < kTw * kTh; ++i)
      for (int b : {37 * i % 256, 91 * i % 256, 53 * i % 256, opaque ? 255 : (i % 5 == 0 ? 0 : 60 + 23 * i % 196)})
        px.push_back(static_cast<uint8_t>(b));
    return px;
  };
  auto corners = [](float cx, float cy) {
    const float c = std::cos(33 * 3.14159265f / 180), s = std::sin(33 * 3.14159265f / 180);
    const float hw = kTw * 1.7f / 2, hh = kTh * 1.7f / 2;
    const float k[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    std::array<std::array<float, 2>, 4> p;
    for (int i = 0; i < 4; ++i) p[i] = {std::floor(cx + k[i][0] * c - k[i][1] * s), std::floor(cy + k[i][0] * s + k[i][1] * c)};
    return p;
  };
  const std::array<std::array<float, 2>, 4> t{{{0, 0}, {kTw, 0}, {kTw, kTh}, {0, kTh}}};
  const struct {
    const char* what;
    float x, y;  ///< Where the third frame draws it (the first two at 20, 20).
    bool opaque;
    std::array<uint8_t, 4> tint;
    CopyBlend blend;
    PixelRect clip;
    bool oneFrame = false;  ///< The first two draws in one frame, all three in it.
  } cases[] = {
      {"in place", 20, 20, false, kWhite, CopyBlend::Alpha, {0, 0, 48, 40}},
      {"moved, tinted", 31, 17, false, {200, 90, 255, 255}, CopyBlend::Alpha, {0, 0, 48, 40}},
      {"moved, translucent tint", 27, 25, false, {255, 255, 255, 128}, CopyBlend::Alpha, {0, 0, 48, 40}},
      {"opaque, as a copy, tinted", 25, 21, true, {180, 255, 120, 255}, CopyBlend::Alpha, {0, 0, 48, 40}},
      {"over the top left corner", 3, 2, false, {250, 250, 250, 255}, CopyBlend::Alpha, {0, 0, 48, 40}},
      {"over the bottom right corner", 44, 37, true, kWhite, CopyBlend::Alpha, {0, 0, 48, 40}},
      {"within a clip", 22, 19, false, {100, 200, 150, 255}, CopyBlend::Alpha, {18, 15, 7, 9}},
      {"added", 24, 22, false, {255, 128, 64, 255}, CopyBlend::Add, {0, 0, 48, 40}},
      {"three in step in one frame", 29, 23, false, {230, 255, 200, 255}, CopyBlend::Alpha, {0, 0, 48, 40}, true},
  };
  for (const auto& k : cases) {
    const std::vector<uint8_t> rgba = part(k.opaque);
    Canvas want(48, 40), got(48, 40), scratch(48, 40);
    for (Canvas* c : {&want, &got, &scratch})
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 48; ++x) c->At(x, y) = 0xff000000u | static_cast<uint32_t>(x * 5) << 16 | static_cast<uint32_t>(y * 6);
    PictureCache::Counts counts;
    PictureCache fresh;
    ASSERT_TRUE(fresh.DrawTurned(want.frame(), k.clip, 1, 1, rgba.data(), kTw, corners(k.x, k.y), t, k.blend, k.tint, counts));
    PictureCache cache;
    cache.EndFrame(48, 40);  // the frame's size, once
    for (int frame = 0; frame < 2; ++frame) {
      ASSERT_TRUE(cache.DrawTurned(scratch.frame(), {0, 0, 48, 40}, 1, 1, rgba.data(), kTw, corners(20, 20), t, k.blend, k.tint,
                                   counts));
      if (!k.oneFrame) cache.EndFrame(48, 40);
    }
    const size_t keptBytes = cache.bytes();
    PictureCache::Counts third;
    ASSERT_TRUE(cache.DrawTurned(got.frame(), k.clip, 1, 1, rgba.data(), kTw, corners(k.x, k.y), t, k.blend, k.tint, third));
    EXPECT_GT(keptBytes, 0u) << k.what;
    EXPECT_EQ(third.resampled, 0) << k.what << ": copied, not filled again";
    EXPECT_GT(third.pixels, 0) << k.what;
    EXPECT_EQ(got.px, want.px) << k.what;
    EXPECT_TRUE(got.GuardsIntact()) << k.what;
  }
}

}  // namespace
}  // namespace eng::soft
