// Multiplying pixels by a half-size light map with linear filtering. Built with vectorising
// optimisation (CMakeLists): every loop below is a plain loop over bytes.
#include "engine/render/light_pixels.h"

#include <algorithm>
#include <cstddef>

namespace eng {

void MultiplyByHalfSizeLight(const LightedPixels& out, const uint8_t* light, int lightW, int lightH,
                             std::vector<uint16_t>& scratchRow, std::vector<uint8_t>& scratchLight) {
  // At exactly twice the size, pixel 2k reads texels k - 1 and k weighted 1 : 3 and pixel 2k + 1
  // texels k and k + 1 weighted 3 : 1, down and across: weights are 16ths. Each pixel row blends
  // its two texel rows (4ths), then pairs of those into the row's light.
  const size_t rowBytes = static_cast<size_t>(lightW) * 4;
  scratchRow.resize(rowBytes + 8);
  scratchLight.resize(rowBytes * 2);
  uint16_t* v = scratchRow.data() + 4;  // v[-4..-1] and v[rowBytes..] repeat the edge texels
  uint8_t* even = scratchLight.data();
  for (int y = out.y; y < out.y + out.h; ++y) {
    const int ty = std::clamp(y / 2, 0, lightH - 1), ny = std::clamp(y % 2 == 0 ? ty - 1 : ty + 1, 0, lightH - 1);
    const uint8_t* near = light + static_cast<size_t>(ty) * rowBytes;
    const uint8_t* far = light + static_cast<size_t>(ny) * rowBytes;
    for (size_t i = 0; i < rowBytes; ++i) v[i] = static_cast<uint16_t>(3 * near[i] + far[i]);
    for (int k = 0; k < 4; ++k) v[k - 4] = v[k], v[rowBytes + k] = v[rowBytes - 4 + k];
    for (size_t t = 0; t < rowBytes; t += 4)
      for (size_t k = 0; k < 4; ++k) {
        even[2 * t + k] = static_cast<uint8_t>((3u * v[t + k] + v[t + k - 4] + 8) >> 4);
        even[2 * t + k + 4] = static_cast<uint8_t>((3u * v[t + k] + v[t + k + 4] + 8) >> 4);
      }
    uint8_t* p = out.pixels + static_cast<ptrdiff_t>(y) * out.pitch;
    const size_t from = static_cast<size_t>(out.x) * 4, to = static_cast<size_t>(out.x + out.w) * 4;
    for (size_t i = from; i < to; ++i) {
      const unsigned m = static_cast<unsigned>(p[i]) * even[i];
      p[i] = static_cast<uint8_t>((m + 1 + (m >> 8)) >> 8);  // m / 255, exact for m up to 255 x 255
    }
  }
}

}  // namespace eng
