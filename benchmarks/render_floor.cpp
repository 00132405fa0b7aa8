// The software frame's passes against the machine's floor, a plain copy of a 1136 x 640 frame: the
// light multiply over the whole frame, a glow computed into the light map, a sprite blended 1:1
// and copied opaque, SDL's scaled copy of the same sprite, and a frame's worth of rig parts turned
// by an odd angle (the span filler). Each reports "frame_copies", its
// time as a multiple of the plain frame copy measured in the same run, and "ns_per_mpx".
// needs: engine_render
#include "engine/render/light_pixels.h"
#include "engine/render/soft_blit.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int kW = 1136, kH = 640;
constexpr double kFramePixels = double{kW} * kH;

/// ns of one plain copy of a frame (the fastest of many, so a busy machine counts less).
double FrameCopyNs() {
  static const double ns = [] {
    std::vector<uint32_t> a(static_cast<size_t>(kW) * kH, 0x12345678u), b(a.size());
    double best = 1e30;
    for (int i = 0; i < 200; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      std::memcpy(b.data(), a.data(), a.size() * 4);
      benchmark::DoNotOptimize(b.data());
      best = std::min(best, std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
  }();
  return ns;
}

/// Times `pass` (over `pixels` pixels) per iteration, as the fastest of the iterations.
template <class F>
void Measure(benchmark::State& state, double pixels, F&& pass) {
  double best = 1e30;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    pass();
    best = std::min(best, std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["frame_copies"] = best / FrameCopyNs();
  state.counters["ns_per_mpx"] = best / (pixels / 1e6);
}

std::vector<uint32_t> Noise(size_t n) {
  std::mt19937 random(7);
  std::vector<uint32_t> v(n);
  for (uint32_t& p : v) p = random();
  return v;
}

void BM_FrameCopy(benchmark::State& state) {
  std::vector<uint32_t> a = Noise(static_cast<size_t>(kW) * kH), b(a.size());
  Measure(state, kFramePixels, [&] {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::DoNotOptimize(b.data());
  });
}
BENCHMARK(BM_FrameCopy);

void BM_LightMultiplyWholeFrame(benchmark::State& state) {
  std::vector<uint32_t> screen = Noise(static_cast<size_t>(kW) * kH), light = Noise(static_cast<size_t>(kW / 2) * (kH / 2));
  std::vector<uint16_t> row;
  std::vector<uint8_t> scratch;
  Measure(state, kFramePixels, [&] {
    eng::MultiplyByHalfSizeLight({reinterpret_cast<uint8_t*>(screen.data()), kW * 4, 0, 0, kW, kH},
                                 reinterpret_cast<const uint8_t*>(light.data()), kW / 2, kH / 2, row, scratch);
    benchmark::DoNotOptimize(screen.data());
  });
}
BENCHMARK(BM_LightMultiplyWholeFrame);

/// The same in plain byte loops (what the compiler makes of them), for comparison.
void BM_LightMultiplyWholeFramePlainLoops(benchmark::State& state) {
  std::vector<uint32_t> screen = Noise(static_cast<size_t>(kW) * kH), light = Noise(static_cast<size_t>(kW / 2) * (kH / 2));
  std::vector<uint16_t> row;
  std::vector<uint8_t> scratch;
  Measure(state, kFramePixels, [&] {
    eng::MultiplyByHalfSizeLightPlain({reinterpret_cast<uint8_t*>(screen.data()), kW * 4, 0, 0, kW, kH},
                                      reinterpret_cast<const uint8_t*>(light.data()), kW / 2, kH / 2, row, scratch);
    benchmark::DoNotOptimize(screen.data());
  });
}
BENCHMARK(BM_LightMultiplyWholeFramePlainLoops);

/// The light pass of a frame with two lamps of the tunnel's size: the map filled, two glows, the multiply.
void BM_LightPassTwoLamps(benchmark::State& state) {
  std::vector<uint32_t> screen = Noise(static_cast<size_t>(kW) * kH), light(static_cast<size_t>(kW / 2) * (kH / 2));
  std::vector<uint16_t> row;
  std::vector<uint8_t> scratch;
  const uint8_t warm[3] = {150, 200, 255};
  Measure(state, kFramePixels, [&] {
    std::fill(light.begin(), light.end(), 0xff303030u);
    eng::AddGlow(reinterpret_cast<uint8_t*>(light.data()), kW / 2, kH / 2, 150, 160, 128, 30, warm);
    eng::AddGlow(reinterpret_cast<uint8_t*>(light.data()), kW / 2, kH / 2, 420, 120, 128, 0, warm);
    eng::MultiplyByHalfSizeLight({reinterpret_cast<uint8_t*>(screen.data()), kW * 4, 0, 0, kW, kH},
                                 reinterpret_cast<const uint8_t*>(light.data()), kW / 2, kH / 2, row, scratch);
    benchmark::DoNotOptimize(screen.data());
  });
}
BENCHMARK(BM_LightPassTwoLamps);

/// A whole frame's worth of a sprite with soft edges (a third clear, a third opaque, a third
/// between) blended 1:1, and copied without blending.
std::vector<uint32_t> SpritePixels() {
  std::vector<uint32_t> px = Noise(static_cast<size_t>(kW) * kH);
  for (size_t i = 0; i < px.size(); ++i) {
    const uint32_t a = (i / 64) % 3 == 0 ? 0 : (i / 64) % 3 == 1 ? 255 : (px[i] >> 24);
    const uint32_t c = px[i] & 0xffffffu;
    const uint32_t pre = ((c & 0xff) * a / 255) | (((c >> 8) & 0xff) * a / 255) << 8 | (((c >> 16) & 0xff) * a / 255) << 16;
    px[i] = pre | a << 24;
  }
  return px;
}

void BM_SpriteBlend1to1(benchmark::State& state) {
  const std::vector<uint32_t> sprite = SpritePixels();
  std::vector<uint32_t> screen = Noise(sprite.size());
  const eng::soft::Frame32 frame{reinterpret_cast<uint8_t*>(screen.data()), kW * 4, kW, kH};
  Measure(state, kFramePixels, [&] {
    eng::soft::Blit(frame, {0, 0, kW, kH}, 0, 0, sprite.data(), kW, kH, eng::soft::CopyBlend::Alpha, {255, 255, 255, 255});
    benchmark::DoNotOptimize(screen.data());
  });
}
BENCHMARK(BM_SpriteBlend1to1);

void BM_SpriteCopyOpaque1to1(benchmark::State& state) {
  const std::vector<uint32_t> sprite = SpritePixels();
  std::vector<uint32_t> screen = Noise(sprite.size());
  const eng::soft::Frame32 frame{reinterpret_cast<uint8_t*>(screen.data()), kW * 4, kW, kH};
  Measure(state, kFramePixels, [&] {
    eng::soft::Blit(frame, {0, 0, kW, kH}, 0, 0, sprite.data(), kW, kH, eng::soft::CopyBlend::None, {255, 255, 255, 255});
    benchmark::DoNotOptimize(screen.data());
  });
}
BENCHMARK(BM_SpriteCopyOpaque1to1);

/// What the frame's pictures cost before: SDL's scaled blend of a picture 1 / 0.64 the size.
void BM_SdlScaledBlend(benchmark::State& state) {
  const int sw = kW * 100 / 64, sh = kH * 100 / 64;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
  const std::vector<uint32_t> noise = Noise(static_cast<size_t>(sw) * sh);
  for (int y = 0; y < sh; ++y)
    std::memcpy(static_cast<uint8_t*>(src->pixels) + static_cast<ptrdiff_t>(y) * src->pitch, noise.data() + static_cast<size_t>(y) * sw,
                static_cast<size_t>(sw) * 4);
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
  SDL_Rect to{0, 0, kW, kH};
  Measure(state, kFramePixels, [&] { SDL_BlitScaled(src, nullptr, dst, &to); });
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}
BENCHMARK(BM_SdlScaledBlend);

/// Resampling a whole frame's worth of a picture to its drawn size (what a picture costs the
/// first frames it is drawn at a new size).
void BM_ResampleToDrawnSize(benchmark::State& state) {
  const int sw = kW * 100 / 64, sh = kH * 100 / 64;
  std::vector<uint32_t> page = Noise(static_cast<size_t>(sw) * sh), out(static_cast<size_t>(kW) * kH);
  eng::soft::TexelMap map;
  map.dudx = map.dvdy = 1 / 0.64f;
  map.hu = sw, map.hv = sh;
  Measure(state, kFramePixels, [&] {
    eng::soft::Resample(reinterpret_cast<const uint8_t*>(page.data()), sw, map, kW, kH, out.data());
    benchmark::DoNotOptimize(out.data());
  });
}
BENCHMARK(BM_ResampleToDrawnSize);

/// Rig parts turned by an odd angle, as the span filler draws them: 24 x 40 texel parts drawn at
/// 0.64 (15 x 26 pixels), turned by 33 degrees about their centres on whole-pixel corners, one in
/// each 22 x 30 pixel cell of the frame, blended (a room of walkers draws about as many).
void BM_TurnedParts(benchmark::State& state) {
  constexpr int kTw = 24, kTh = 40, kCellW = 22, kCellH = 30;
  const std::vector<uint32_t> texels = Noise(static_cast<size_t>(kTw) * kTh);
  std::vector<uint32_t> screen = Noise(static_cast<size_t>(kW) * kH);
  const eng::soft::Frame32 frame{reinterpret_cast<uint8_t*>(screen.data()), kW * 4, kW, kH};
  const float c = std::cos(33 * 3.14159265f / 180), s = std::sin(33 * 3.14159265f / 180);
  const float hw = kTw * 0.64f / 2, hh = kTh * 0.64f / 2;
  const std::array<std::array<float, 2>, 4> t{{{0, 0}, {kTw, 0}, {kTw, kTh}, {0, kTh}}};
  std::vector<std::array<std::array<float, 2>, 4>> parts;
  for (int y = kCellH / 2; y + kCellH / 2 <= kH; y += kCellH)
    for (int x = kCellW / 2; x + kCellW / 2 <= kW; x += kCellW) {
      std::array<std::array<float, 2>, 4> p;
      const float corner[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
      for (int i = 0; i < 4; ++i)
        p[i] = {std::trunc(static_cast<float>(x) + 0.3f + corner[i][0] * c - corner[i][1] * s),
                std::trunc(static_cast<float>(y) + 0.6f + corner[i][0] * s + corner[i][1] * c)};
      parts.push_back(p);
    }
  eng::soft::PictureCache cache;
  eng::soft::PictureCache::Counts counts;
  auto pass = [&] {
    for (const auto& p : parts)
      cache.DrawTurned(frame, {0, 0, kW, kH}, 1, 1, reinterpret_cast<const uint8_t*>(texels.data()), kTw, p, t,
                       eng::soft::CopyBlend::Alpha, {255, 255, 255, 255}, counts);
    benchmark::DoNotOptimize(screen.data());
  };
  pass();
  const double pixels = static_cast<double>(counts.pixels);
  Measure(state, pixels, pass);
  state.counters["parts"] = static_cast<double>(parts.size());
  state.counters["pixels_per_frame_pixel"] = pixels / kFramePixels;
}
BENCHMARK(BM_TurnedParts);

}  // namespace
