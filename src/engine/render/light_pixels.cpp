// Multiplying pixels by a half-size light map with linear filtering. Built with vectorising
// optimisation (CMakeLists): every loop below is a plain loop over bytes.
#include "engine/render/light_pixels.h"
#include "engine/render/light_pixels_tails.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

void MultiplyByHalfSizeLightPlain(const LightedPixels& out, const uint8_t* light, int lightW, int lightH,
                             std::vector<uint16_t>& scratchRow, std::vector<uint8_t>& scratchLight) {
  // At exactly twice the size, pixel 2k reads texels k - 1 and k weighted 1 : 3 and pixel 2k + 1
  // texels k and k + 1 weighted 3 : 1, down and across: weights are 16ths. Each pixel row blends
  // its two texel rows (4ths), then pairs of those into the light of its even and its odd pixels,
  // then multiplies.
  const size_t rowBytes = static_cast<size_t>(lightW) * 4;
  scratchRow.resize(rowBytes + 8);
  scratchLight.resize(rowBytes * 4);
  uint16_t* v = scratchRow.data() + 4;  // v[-4..-1] and v[rowBytes..] repeat the edge texels
  uint8_t* even = scratchLight.data();
  uint8_t* odd = even + rowBytes;
  uint8_t* both = odd + rowBytes;
  for (int y = out.y; y < out.y + out.h; ++y) {
    const int ty = std::clamp(y / 2, 0, lightH - 1), ny = std::clamp(y % 2 == 0 ? ty - 1 : ty + 1, 0, lightH - 1);
    const uint8_t* near = light + static_cast<size_t>(ty) * rowBytes;
    const uint8_t* far = light + static_cast<size_t>(ny) * rowBytes;
    detail::FinishTexelRows(v, near, far, 0, rowBytes, rowBytes);
    for (size_t i = 0; i < rowBytes; ++i) even[i] = static_cast<uint8_t>(static_cast<uint16_t>(3 * v[i] + v[i - 4] + 8) >> 4);
    for (size_t i = 0; i < rowBytes; ++i) odd[i] = static_cast<uint8_t>(static_cast<uint16_t>(3 * v[i] + v[i + 4] + 8) >> 4);
    // Interleaved, as 4-byte texels: the light of pixels 2q and 2q + 1.
    for (size_t q = 0; q < static_cast<size_t>(lightW); ++q) {
      std::memcpy(both + 8 * q, even + 4 * q, 4);
      std::memcpy(both + 8 * q + 4, odd + 4 * q, 4);
    }
    uint8_t* p = out.pixels + static_cast<ptrdiff_t>(y) * out.pitch;
    const size_t from = static_cast<size_t>(out.x) * 4, to = static_cast<size_t>(out.x + out.w) * 4;
    for (size_t i = from; i < to; ++i) {
      // m / 255, exact up to 255 x 255, in 16 bits (which fit it) so vectors hold many.
      const uint16_t m = static_cast<uint16_t>(p[i] * both[i]);
      p[i] = static_cast<uint8_t>(static_cast<uint16_t>(m + 1 + (m >> 8)) >> 8);
    }
  }
}

}  // namespace eng

namespace eng {

#if defined(HOUNDFALL_AVX2_LIGHT)
namespace detail {
// light_pixels_avx2.cpp
void MultiplyByHalfSizeLightAvx2(const LightedPixels& out, const uint8_t* light, int lightW, int lightH,
                                 std::vector<uint16_t>& scratchRow);
int AddGlowRowAvx2(uint8_t* row, int x, int x1, float cx, float dy, float scale, float solid, bool hard,
                   const uint8_t color[3]);
int MultiplyRowByAvx2(uint8_t* p, int n, const uint8_t light[4]);
}  // namespace detail
#endif

int LightMultiplyWidest() {
#if defined(HOUNDFALL_AVX2_LIGHT)
  static const int widest = __builtin_cpu_supports("avx2") ? 32 : 16;
  return widest;
#elif defined(__SSE2__)
  return 16;
#else
  return 1;
#endif
}

void MultiplyByHalfSizeLight(const LightedPixels& out, const uint8_t* light, int lightW, int lightH,
                             std::vector<uint16_t>& scratchRow, std::vector<uint8_t>& scratchLight, int vectorBytes) {
  const int widest = LightMultiplyWidest();
  const int width = vectorBytes <= 0 ? widest : std::min(vectorBytes, widest);
#if defined(HOUNDFALL_AVX2_LIGHT)
  if (width >= 32) {
    detail::MultiplyByHalfSizeLightAvx2(out, light, lightW, lightH, scratchRow);
    return;
  }
#endif
#if !defined(__SSE2__)
  (void)width;
  MultiplyByHalfSizeLightPlain(out, light, lightW, lightH, scratchRow, scratchLight);
#else
  if (width < 16) {
    MultiplyByHalfSizeLightPlain(out, light, lightW, lightH, scratchRow, scratchLight);
    return;
  }
  // The plain version's steps in one pass over each row: two texels (four pixels, 16 bytes) at a
  // time, the light in 16-bit lanes, the same rounding bit for bit.
  const size_t rowBytes = static_cast<size_t>(lightW) * 4;
  scratchRow.resize(rowBytes + 16);
  uint16_t* v = scratchRow.data() + 4;  // v[-4..-1] and v[rowBytes..] repeat the edge texels
  const __m128i zero = _mm_setzero_si128(), eight = _mm_set1_epi16(8), one = _mm_set1_epi16(1);
  const int qa = out.x / 2, qb = (out.x + out.w) / 2;  // texels under the pixels (even edges)
  // Texels q - 1 .. q + 2 are read for q: the rows' blend covers [qa - 1, qb + 1) only.
  const size_t from = static_cast<size_t>(std::max(qa - 1, 0)) * 4, to = std::min(static_cast<size_t>(qb + 2) * 4, rowBytes);
  for (int y = out.y; y < out.y + out.h; ++y) {
    const int ty = std::clamp(y / 2, 0, lightH - 1), ny = std::clamp(y % 2 == 0 ? ty - 1 : ty + 1, 0, lightH - 1);
    const uint8_t* near = light + static_cast<size_t>(ty) * rowBytes;
    const uint8_t* far = light + static_cast<size_t>(ny) * rowBytes;
    size_t i = from;
    for (; i + 16 <= to; i += 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(near + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(far + i));
      const __m128i alo = _mm_unpacklo_epi8(a, zero), ahi = _mm_unpackhi_epi8(a, zero);
      const __m128i lo = _mm_add_epi16(_mm_add_epi16(alo, _mm_add_epi16(alo, alo)), _mm_unpacklo_epi8(b, zero));
      const __m128i hi = _mm_add_epi16(_mm_add_epi16(ahi, _mm_add_epi16(ahi, ahi)), _mm_unpackhi_epi8(b, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(v + i), lo);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(v + i + 8), hi);
    }
    detail::FinishTexelRows(v, near, far, i, to, rowBytes);
    uint8_t* p = out.pixels + static_cast<ptrdiff_t>(y) * out.pitch;
    int q = qa;
    for (; q + 2 <= qb; q += 2) {
      const uint16_t* c = v + static_cast<size_t>(q) * 4;
      const __m128i mid = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
      const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c - 4));
      const __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + 4));
      const __m128i mid3 = _mm_add_epi16(mid, _mm_add_epi16(mid, mid));
      const __m128i even = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(mid3, left), eight), 4);
      const __m128i odd = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(mid3, right), eight), 4);
      uint8_t* px = p + static_cast<size_t>(q) * 8;
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px));
      // Pixels 2q, 2q + 1 take texel q's even and odd light; 2q + 2, 2q + 3 texel q + 1's.
      const __m128i mlo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi64(even, odd));
      const __m128i mhi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi64(even, odd));
      const __m128i rlo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(mlo, one), _mm_srli_epi16(mlo, 8)), 8);
      const __m128i rhi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(mhi, one), _mm_srli_epi16(mhi, 8)), 8);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(px), _mm_packus_epi16(rlo, rhi));
    }
    detail::FinishLitPixels(p, v, q, qb);
  }
  (void)scratchLight;
#endif
}

void FillTexels(uint32_t* map, int w, const TexelBox& box, uint32_t texel) {
  // The box read once: its ints may alias the map's texels, which would keep the loop plain.
  const int x0 = box.x0, x1 = box.x1, y0 = box.y0, y1 = box.y1;
  for (int y = y0; y < y1; ++y) std::fill(map + static_cast<size_t>(y) * static_cast<size_t>(w) + x0,
                                          map + static_cast<size_t>(y) * static_cast<size_t>(w) + x1, texel);
}

TexelBox AddGlow(uint8_t* map, int w, int h, float cx, float cy, float outer, float inner, const uint8_t color[3]) {
  if (!(outer > 0)) return {};
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - outer))), y1 = std::min(h, static_cast<int>(std::ceil(cy + outer)));
  TexelBox box{std::max(0, static_cast<int>(std::floor(cx - outer))), y0,
               std::min(w, static_cast<int>(std::ceil(cx + outer))), y1};
  const float share = std::clamp(inner / outer, 0.0f, 1.0f);
  const bool hard = share >= 1;  // full out to the radius, nothing past it
  const float solid = hard ? 0.0f : 1.0f / (1 - share), scale = 1 / outer;
  // The light a texel gets, 0..1, from its centre's distance (in radii).
  auto fade = [&](float r) { return hard ? (r <= 1 ? 1.0f : 0.0f) : std::clamp((1 - r) * solid, 0.0f, 1.0f); };
  for (int y = y0; y < y1; ++y) {
    const float dy = (static_cast<float>(y) + 0.5f - cy) * scale;
    if (dy * dy > 1) continue;
    // Only the texels within the radius along this row.
    const float half = std::sqrt(1 - dy * dy) * outer;
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - half))), x1 = std::min(w, static_cast<int>(std::ceil(cx + half)));
    uint8_t* row = map + (static_cast<size_t>(y) * w) * 4;
    int x = x0;
#if defined(HOUNDFALL_AVX2_LIGHT)
    if (LightMultiplyWidest() >= 32) x = detail::AddGlowRowAvx2(row, x, x1, cx, dy, scale, solid, hard, color);
#endif
#if defined(__SSE2__)
    const __m128 dy2 = _mm_set1_ps(dy * dy), one = _mm_set1_ps(1), zero = _mm_setzero_ps(), half4 = _mm_set1_ps(0.5f);
    const __m128 vsolid = _mm_set1_ps(solid), vscale = _mm_set1_ps(scale), steps = _mm_setr_ps(0, 1, 2, 3);
    const __m128 cb = _mm_set1_ps(color[0]), cg = _mm_set1_ps(color[1]), cr = _mm_set1_ps(color[2]);
    const __m128i none = _mm_setzero_si128();
    for (; x + 4 <= x1; x += 4) {
      const __m128 dx = _mm_mul_ps(_mm_sub_ps(_mm_add_ps(_mm_set1_ps(static_cast<float>(x) + 0.5f), steps), _mm_set1_ps(cx)), vscale);
      const __m128 r = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), dy2));
      const __m128 f = hard ? _mm_and_ps(_mm_cmple_ps(r, one), one)
                            : _mm_min_ps(one, _mm_max_ps(zero, _mm_mul_ps(_mm_sub_ps(one, r), vsolid)));
      // Each channel's share, rounded, then laid out as the map's texels: B, G, R, 0 for each.
      const __m128i b = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(f, cb), half4));
      const __m128i g = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(f, cg), half4));
      const __m128i rr = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(f, cr), half4));
      const __m128i bg = _mm_unpacklo_epi16(_mm_packs_epi32(b, b), _mm_packs_epi32(g, g));
      const __m128i r0 = _mm_unpacklo_epi16(_mm_packs_epi32(rr, rr), none);
      const __m128i add = _mm_packus_epi16(_mm_unpacklo_epi32(bg, r0), _mm_unpackhi_epi32(bg, r0));
      __m128i* p = reinterpret_cast<__m128i*>(row + static_cast<size_t>(x) * 4);
      _mm_storeu_si128(p, _mm_adds_epu8(_mm_loadu_si128(p), add));
    }
#endif
    for (; x < x1; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) * scale;
      const float f = fade(std::sqrt(dx * dx + dy * dy));
      uint8_t* t = row + static_cast<size_t>(x) * 4;
      for (int k = 0; k < 3; ++k) t[k] = static_cast<uint8_t>(std::min(255, t[k] + static_cast<int>(f * color[k] + 0.5f)));
    }
  }
  return box.empty() ? TexelBox{} : box;
}

namespace {
/// `n` pixels (4 bytes each) times one texel's bytes, rounded as the filtered multiply.
void MultiplyRowBy(uint8_t* p, int n, const uint8_t light[4]) {
  int i = 0;
#if defined(HOUNDFALL_AVX2_LIGHT)
  if (LightMultiplyWidest() >= 32) i = detail::MultiplyRowByAvx2(p, n, light);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const __m128i l = _mm_setr_epi16(light[0], light[1], light[2], light[3], light[0], light[1], light[2], light[3]);
  for (; i + 4 <= n; i += 4) {
    uint8_t* px = p + static_cast<size_t>(i) * 4;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px));
    const __m128i mlo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), l);
    const __m128i mhi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), l);
    const __m128i rlo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(mlo, one), _mm_srli_epi16(mlo, 8)), 8);
    const __m128i rhi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(mhi, one), _mm_srli_epi16(mhi, 8)), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(px), _mm_packus_epi16(rlo, rhi));
  }
#endif
  for (; i < n; ++i)
    for (int k = 0; k < 4; ++k) {
      uint8_t* a = p + static_cast<size_t>(i) * 4 + static_cast<size_t>(k);
      const uint16_t m = static_cast<uint16_t>(*a * light[k]);
      *a = static_cast<uint8_t>(static_cast<uint16_t>(m + 1 + (m >> 8)) >> 8);
    }
}
}  // namespace

void MultiplyByAmbientAndGlows(const LightedPixels& out, const uint8_t* light, int lightW, int lightH,
                               const uint8_t ambient[4], const std::vector<TexelBox>& lit,
                               std::vector<uint16_t>& scratchRow, std::vector<uint8_t>& scratchLight) {
  const bool white = ambient[0] == 255 && ambient[1] == 255 && ambient[2] == 255 && ambient[3] == 255;
  const int left = out.x, right = out.x + out.w;
  std::vector<std::pair<int, int>> spans;
  for (int y = out.y; y < out.y + out.h; ++y) {
    // The texel rows this pixel row reads (as MultiplyByHalfSizeLight), and the pixels of the row
    // that read a glow's texel: texel k's filtering reaches pixels 2k - 1 .. 2k + 2.
    const int ty = std::clamp(y / 2, 0, lightH - 1), ny = std::clamp(y % 2 == 0 ? ty - 1 : ty + 1, 0, lightH - 1);
    const int r0 = std::min(ty, ny), r1 = std::max(ty, ny);
    spans.clear();
    for (const TexelBox& b : lit) {
      if (b.empty() || b.y0 > r1 || b.y1 <= r0) continue;
      const int s = std::max(left, 2 * (b.x0 - 1)), e = std::min(right, 2 * (b.x1 + 1));
      if (s < e) spans.emplace_back(s, e);
    }
    std::sort(spans.begin(), spans.end());
    uint8_t* row = out.pixels + static_cast<ptrdiff_t>(y) * out.pitch;
    int x = left;
    auto plain = [&](int to) {
      if (!white && to > x) MultiplyRowBy(row + static_cast<size_t>(x) * 4, to - x, ambient);
    };
    for (size_t i = 0; i < spans.size();) {
      int s = spans[i].first, e = spans[i].second;
      for (++i; i < spans.size() && spans[i].first <= e; ++i) e = std::max(e, spans[i].second);
      plain(s);
      MultiplyByHalfSizeLight({out.pixels, out.pitch, s, y, e - s, 1}, light, lightW, lightH, scratchRow, scratchLight);
      x = e;
    }
    plain(right);
  }
}

}  // namespace eng
