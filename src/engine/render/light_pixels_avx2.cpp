// The light map's loops in AVX2, for machines that have it (light_pixels.cpp asks the CPU first):
// their own file, so nothing else is built for AVX2.
#include "engine/render/light_pixels.h"
#include "engine/render/light_pixels_tails.h"

#if defined(HOUNDFALL_AVX2_LIGHT)
#include <immintrin.h>

#include <algorithm>
#include <cstddef>

namespace eng::detail {

/// The SSE2 loops of light_pixels.cpp at twice the width: 16 bytes of texel rows blended a step, four texels
/// (eight pixels) multiplied a step; the same rounding bit for bit.
__attribute__((target("avx2"))) void MultiplyByHalfSizeLightAvx2(const LightedPixels& out, const uint8_t* light,
                                                                 int lightW, int lightH,
                                                                 std::vector<uint16_t>& scratchRow) {
  const size_t rowBytes = static_cast<size_t>(lightW) * 4;
  scratchRow.resize(rowBytes + 24);
  uint16_t* v = scratchRow.data() + 4;  // v[-4..-1] and v[rowBytes..] repeat the edge texels
  const __m256i zero = _mm256_setzero_si256(), eight = _mm256_set1_epi16(8), one = _mm256_set1_epi16(1);
  const int qa = out.x / 2, qb = (out.x + out.w) / 2;
  const size_t from = static_cast<size_t>(std::max(qa - 1, 0)) * 4, to = std::min(static_cast<size_t>(qb + 2) * 4, rowBytes);
  for (int y = out.y; y < out.y + out.h; ++y) {
    const int ty = std::clamp(y / 2, 0, lightH - 1), ny = std::clamp(y % 2 == 0 ? ty - 1 : ty + 1, 0, lightH - 1);
    const uint8_t* near = light + static_cast<size_t>(ty) * rowBytes;
    const uint8_t* far = light + static_cast<size_t>(ny) * rowBytes;
    size_t i = from;
    for (; i + 16 <= to; i += 16) {
      const __m256i a = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(near + i)));
      const __m256i b = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(far + i)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(v + i), _mm256_add_epi16(_mm256_add_epi16(a, _mm256_add_epi16(a, a)), b));
    }
    detail::FinishTexelRows(v, near, far, i, to, rowBytes);
    uint8_t* p = out.pixels + static_cast<ptrdiff_t>(y) * out.pitch;
    int q = qa;
    for (; q + 4 <= qb; q += 4) {
      const uint16_t* c = v + static_cast<size_t>(q) * 4;
      const __m256i mid = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c));
      const __m256i left = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c - 4));
      const __m256i right = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + 4));
      const __m256i mid3 = _mm256_add_epi16(mid, _mm256_add_epi16(mid, mid));
      const __m256i even = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(mid3, left), eight), 4);
      const __m256i odd = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(mid3, right), eight), 4);
      uint8_t* px = p + static_cast<size_t>(q) * 8;
      const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(px));
      // Each 16-byte half as the SSE2 step: pixels 2q .. 2q + 3 in the low half, 2q + 4 .. 2q + 7
      // in the high one, with the light of their texels in the same half.
      const __m256i mlo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi64(even, odd));
      const __m256i mhi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi64(even, odd));
      const __m256i rlo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(mlo, one), _mm256_srli_epi16(mlo, 8)), 8);
      const __m256i rhi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(mhi, one), _mm256_srli_epi16(mhi, 8)), 8);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(px), _mm256_packus_epi16(rlo, rhi));
    }
    detail::FinishLitPixels(p, v, q, qb);
  }
}


/// AddGlow's row from texel `x` on, eight texels a step, the same float steps as its SSE2 loop;
/// returns the first texel not done (fewer than eight before `x1`).
__attribute__((target("avx2"))) int AddGlowRowAvx2(uint8_t* row, int x, int x1, float cx, float dy, float scale,
                                                   float solid, bool hard, const uint8_t color[3]) {
  const __m256 dy2 = _mm256_set1_ps(dy * dy), one = _mm256_set1_ps(1), zero = _mm256_setzero_ps(), half = _mm256_set1_ps(0.5f);
  const __m256 vsolid = _mm256_set1_ps(solid), vscale = _mm256_set1_ps(scale), steps = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256 cb = _mm256_set1_ps(color[0]), cg = _mm256_set1_ps(color[1]), cr = _mm256_set1_ps(color[2]);
  const __m256i none = _mm256_setzero_si256();
  for (; x + 8 <= x1; x += 8) {
    const __m256 dx = _mm256_mul_ps(_mm256_sub_ps(_mm256_add_ps(_mm256_set1_ps(static_cast<float>(x) + 0.5f), steps), _mm256_set1_ps(cx)), vscale);
    const __m256 r = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), dy2));
    const __m256 f = hard ? _mm256_and_ps(_mm256_cmp_ps(r, one, _CMP_LE_OQ), one)
                          : _mm256_min_ps(one, _mm256_max_ps(zero, _mm256_mul_ps(_mm256_sub_ps(one, r), vsolid)));
    const __m256i b = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(f, cb), half));
    const __m256i g = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(f, cg), half));
    const __m256i rr = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(f, cr), half));
    // Within each 16-byte half (texels x .. x + 3, then x + 4 .. x + 7): B, G, R, 0 for each.
    const __m256i bg = _mm256_unpacklo_epi16(_mm256_packs_epi32(b, b), _mm256_packs_epi32(g, g));
    const __m256i r0 = _mm256_unpacklo_epi16(_mm256_packs_epi32(rr, rr), none);
    const __m256i add = _mm256_packus_epi16(_mm256_unpacklo_epi32(bg, r0), _mm256_unpackhi_epi32(bg, r0));
    __m256i* p = reinterpret_cast<__m256i*>(row + static_cast<size_t>(x) * 4);
    _mm256_storeu_si256(p, _mm256_adds_epu8(_mm256_loadu_si256(p), add));
  }
  return x;
}

/// MultiplyByAmbientAndGlows' plain stretch (`n` pixels times one texel's bytes), eight pixels a
/// step; returns the pixels done (a multiple of eight).
__attribute__((target("avx2"))) int MultiplyRowByAvx2(uint8_t* p, int n, const uint8_t light[4]) {
  const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi16(1);
  const __m256i l = _mm256_setr_epi16(light[0], light[1], light[2], light[3], light[0], light[1], light[2], light[3],
                                      light[0], light[1], light[2], light[3], light[0], light[1], light[2], light[3]);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint8_t* px = p + static_cast<size_t>(i) * 4;
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(px));
    const __m256i mlo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), l);
    const __m256i mhi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), l);
    const __m256i rlo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(mlo, one), _mm256_srli_epi16(mlo, 8)), 8);
    const __m256i rhi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(mhi, one), _mm256_srli_epi16(mhi, 8)), 8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(px), _mm256_packus_epi16(rlo, rhi));
  }
  return i;
}

}  // namespace eng::detail

#endif
