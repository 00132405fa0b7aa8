// Pictures: SVG to pixels with librsvg, the pivot attribute, and atlas.yaml settings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/files.h"

namespace content {

using Pivot = std::array<double, 2>;  // [0..1 from the left, 0..1 from the top] of the picture

// Premultiplied ARGB32 (cairo's format), rows packed without stride padding.
struct Raster {
  int w = 0, h = 0;                 // px
  double exact_w = 0, exact_h = 0;  // px the SVG's size comes to before rounding up to whole pixels
  std::vector<std::uint32_t> pixels;
};

// Renders an SVG at `ppu` pixels per unit (one SVG user unit is one world unit). The size is
// width×height when both are given in absolute units, else the viewBox; the pixel size is that
// times ppu, rounded up. Throws ContentError naming `file` for a broken or sizeless SVG.
Raster rasterise_svg(std::string_view svg, double ppu, const fs::path& file);

// The optional data-pivot="x y" attribute of the root <svg> element (fractions, 0..1).
// Throws ContentError naming `file` for a malformed value.
std::optional<Pivot> svg_pivot(std::string_view svg, const fs::path& file);

// The librsvg version, part of every picture's cache key: a new renderer may draw differently.
std::string rasteriser_version();

// Raster <-> bytes for the cache.
std::string encode_raster(const Raster& r);
Raster decode_raster(std::string_view bytes, const fs::path& file);

// What an atlas.yaml may set; unset fields inherit from the folder above.
struct AtlasSettings {
  std::optional<double> ppu;
  std::optional<Pivot> pivot;
};
AtlasSettings parse_atlas_settings(std::string_view yaml, const fs::path& file);

constexpr double kDefaultPpu = 4.0;  // px per world unit
constexpr Pivot kDefaultPivot = {0.5, 0.5};

}  // namespace content
