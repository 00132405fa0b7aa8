// The light map laid over pixels the software renderer drew: the map, half the window's size,
// stretched to it with linear filtering and multiplied in, on the CPU in a few vector loops (SDL's
// own stretch copies the whole window once more and multiplies texel by texel).
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

/// Pixels that a light map of half their size multiplies: 4 bytes a pixel, each multiplied by the
/// same byte of the map's texels (so any channel order serves when both share it, and a map's
/// alpha of 255 leaves the pixels' own).
struct LightedPixels {
  uint8_t* pixels;
  int pitch;  ///< Bytes a row.
  int x, y, w, h;  ///< The pixels to multiply.
};

/// `light` is `lightW` x `lightH` texels, rows packed; the pixels' full size is twice that. A
/// pixel's light is the map's linear filtering at its centre (texel k covers pixels 2k and
/// 2k + 1; edges clamp), and the product truncates as SDL's multiply blend does.
void MultiplyByHalfSizeLight(const LightedPixels& out, const uint8_t* light, int lightW, int lightH,
                             std::vector<uint16_t>& scratchRow, std::vector<uint8_t>& scratchLight);

}  // namespace eng
