// The plain steps that finish a row of the light multiply after its vector loops, shared by the
// SSE2 loops (light_pixels.cpp) and the AVX2 ones (light_pixels_avx2.cpp). `static`, not plain
// inline: the AVX2 file is built for AVX2, and an inline function's copy from it could be the one
// the linker keeps for every caller, also on machines without AVX2.
#pragma once

#include <cstddef>
#include <cstdint>

namespace eng::detail {

/// The texel rows' blend (3 near + 1 far, in 4ths) from byte `i` to `to`, then the edge texels
/// repeated on both sides of `v` (v[-4..-1] and v[rowBytes..rowBytes + 3]).
static inline void FinishTexelRows(uint16_t* v, const uint8_t* near, const uint8_t* far, size_t i, size_t to,
                                   size_t rowBytes) {
  for (; i < to; ++i) v[i] = static_cast<uint16_t>(3 * near[i] + far[i]);
  for (int k = 0; k < 4; ++k) v[k - 4] = v[k], v[static_cast<ptrdiff_t>(rowBytes) + k] = v[rowBytes - 4 + k];
}

/// Pixels 2q and 2q + 1 of row `p` for texels q in [q, qb): each multiplied by its filtered light
/// (even and odd pixel of the texel's blended row `v`), rounded as the vector loops round.
static inline void FinishLitPixels(uint8_t* p, const uint16_t* v, int q, int qb) {
  for (; q < qb; ++q)
    for (int k = 0; k < 4; ++k) {
      const size_t t = static_cast<size_t>(q) * 4 + static_cast<size_t>(k);
      const uint16_t e = static_cast<uint16_t>((3 * v[t] + v[t - 4] + 8) >> 4);
      const uint16_t o = static_cast<uint16_t>((3 * v[t] + v[t + 4] + 8) >> 4);
      uint8_t* a = p + static_cast<size_t>(q) * 8 + static_cast<size_t>(k);
      const uint16_t m0 = static_cast<uint16_t>(a[0] * e), m1 = static_cast<uint16_t>(a[4] * o);
      a[0] = static_cast<uint8_t>(static_cast<uint16_t>(m0 + 1 + (m0 >> 8)) >> 8);
      a[4] = static_cast<uint8_t>(static_cast<uint16_t>(m1 + 1 + (m1 >> 8)) >> 8);
    }
}

}  // namespace eng::detail
