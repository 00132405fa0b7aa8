// The UI's font (WenQuanYi Micro Hei: Latin and both Chinese scripts) opened at each pixel size
// a text needs, and the atlas texture its glyphs are rasterised into at that final size, so text
// stays sharp however far a canvas is scaled.
#pragma once

#include "engine/core/world.h"
#include "engine/ui/text_layout.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {
class Texture;
}

namespace eng::ui {

struct AtlasGlyph {
  int x = 0, y = 0, w = 0, h = 0;  ///< Pixels on the atlas; the cell's top is the line's top.
};

class FontLibrary final : public WorldService {
 public:
  static constexpr int kAtlasSize = 1024;       ///< Pixels: the atlas's width, and its height at most.
  static constexpr int kAtlasFirstHeight = 64;  ///< Pixels: its height before it holds any glyph.
  static constexpr int kMinPixelSize = 4;
  static constexpr int kMaxPixelSize = 256;
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  explicit FontLibrary(World& world);
  ~FontLibrary() override;

  /// The font file for worlds made from now on; empty: $HOUNDFALL_FONT, else the Debian path.
  static void SetFontPath(std::filesystem::path path);
  static std::filesystem::path FontPath();
  bool loaded() const { return loaded_; }

  /// Sizes at one pixel size (clamped to the supported range).
  const GlyphMetrics& Metrics(int pixelSize);
  /// The glyph on the atlas, rasterising it now if needed; null for an empty glyph (a space).
  const AtlasGlyph* Glyph(char32_t c, int pixelSize, bool bold);
  /// Whether the font has a drawing for `c` (not the empty box).
  bool Has(char32_t c);
  /// The atlas texture, with every glyph rasterised so far uploaded. It is as high as its glyphs
  /// need (doubling from kAtlasFirstHeight to kAtlasSize), so texture coordinates are fractions of
  /// its size at the time.
  const Texture& AtlasTexture();
  /// Grows whenever the atlas was cleared to make room or grew (glyph texture coordinates changed).
  unsigned generation() const { return generation_; }

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  bool loaded_ = false;
  unsigned generation_ = 0;
};

/// Clamps a wanted pixel size to what the library rasterises.
int ClampPixelSize(float pixels);

}  // namespace eng::ui
