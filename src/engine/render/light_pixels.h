// The light map laid over pixels the software renderer drew: the map, half the window's size,
// stretched to it with linear filtering and multiplied in, on the CPU in a few vector loops (SDL's
// own stretch copies the whole window once more and multiplies texel by texel).
#pragma once

#include <cstdint>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define HOUNDFALL_AVX2_LIGHT 1  ///< An AVX2 multiply is built (and used where the CPU has it).
#endif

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
/// `vectorBytes` caps the vector width it uses (32: AVX2, 16: SSE2, 1: the plain loops; 0: the
/// widest this machine has), so each can be checked against the plain loops.
void MultiplyByHalfSizeLight(const LightedPixels& out, const uint8_t* light, int lightW, int lightH,
                             std::vector<uint16_t>& scratchRow, std::vector<uint8_t>& scratchLight,
                             int vectorBytes = 0);
/// The widest vector (bytes) MultiplyByHalfSizeLight uses on this machine.
int LightMultiplyWidest();
/// The same in plain loops, byte by byte (what the vector code must match exactly; also where
/// SSE2 is missing).
void MultiplyByHalfSizeLightPlain(const LightedPixels& out, const uint8_t* light, int lightW, int lightH,
                                  std::vector<uint16_t>& scratchRow, std::vector<uint8_t>& scratchLight);

/// Texels of a light map, [x0, x1) x [y0, y1).
struct TexelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

/// As MultiplyByHalfSizeLight, for a map whose texels outside the boxes `lit` (which may overlap)
/// all hold `ambient` (4 bytes, as the map's): a pixel whose filtering reads only such texels is
/// multiplied by the ambient alone (left as it is under white), which gives the same bytes at a
/// fraction of the work. `out`'s edges are even, as for MultiplyByHalfSizeLight.
void MultiplyByAmbientAndGlows(const LightedPixels& out, const uint8_t* light, int lightW, int lightH,
                               const uint8_t ambient[4], const std::vector<TexelBox>& lit,
                               std::vector<uint16_t>& scratchRow, std::vector<uint8_t>& scratchLight);

/// Sets every texel of `box` in a map of `w` texels a row to `texel` (4 bytes, as the map's): a
/// new frame's ambient over what last frame's glows lit (built with vectorising optimisation, as
/// the plain loop is four bytes a store otherwise).
void FillTexels(uint32_t* map, int w, const TexelBox& box, uint32_t texel);

/// Adds a lamp's glow to a light map of `w` x `h` texels (4 bytes each, in the map's channel
/// order; the fourth byte is left alone): full `color` (bytes in that order) within `inner` of
/// the centre (`cx`, `cy`, texels from the top left), fading in a straight line to nothing at
/// `outer`, read at each texel's centre, added with saturation. Returns the texels it may have
/// changed.
TexelBox AddGlow(uint8_t* map, int w, int h, float cx, float cy, float outer, float inner, const uint8_t color[3]);

}  // namespace eng
