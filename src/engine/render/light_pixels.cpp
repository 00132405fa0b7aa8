// Multiplying pixels by a half-size light map with linear filtering. Built with vectorising
// optimisation (CMakeLists): every loop below is a plain loop over bytes.
#include "engine/render/light_pixels.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace eng {

void MultiplyByHalfSizeLight(const LightedPixels& out, const uint8_t* light, int lightW, int lightH,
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
    for (size_t i = 0; i < rowBytes; ++i) v[i] = static_cast<uint16_t>(3 * near[i] + far[i]);
    for (int k = 0; k < 4; ++k) v[k - 4] = v[k], v[rowBytes + k] = v[rowBytes - 4 + k];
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
