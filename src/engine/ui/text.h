// A text on the UI: wrapped Latin and Chinese, aligned in its rectangle, with <color> and <b>
// rich text, optionally shrunk or grown to fit, optionally with a rim of its own; rasterised at
// its final pixel size.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

#include <string>

namespace eng::ui {

class FontLibrary;

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

class Text final : public Graphic {
 public:
  static constexpr int kDefaultFontSize = 14;  ///< Canvas units.
  static constexpr int kDefaultMinSize = 10;
  static constexpr int kDefaultMaxSize = 40;

  static void Describe(Type<Text>& type);

  std::string text;
  int fontSize = kDefaultFontSize;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool richText = true;
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = kDefaultMinSize;
  int resizeTextMaxSize = kDefaultMaxSize;
  /// A rim drawn around every glyph in this colour, so the text reads over any scenery behind it
  /// (the HUD over a white cloud or red brick); fully transparent (the default) draws none.
  Color outline{0, 0, 0, 0};
  float outlineWidth = 1.5f;  ///< Screen pixels, at least one.

  void SetText(std::string value) { text = std::move(value); }

  /// The layout at `pixelsPerUnit` screen pixels per local unit (pixel distances); cached.
  const TextLayout& Layout(float pixelsPerUnit);
  /// The font size chosen by the last layout (best fit may change it), canvas units.
  float fontSizeUsed() const { return usedSize_; }
  /// The pixel size the glyphs were rasterised at by the last layout.
  int pixelSize() const { return pixelSize_; }

  void Populate(std::vector<LocalQuad>& out, const GraphicContext& context) override;
  /// Width of the longest line unwrapped; height wrapped at the current width.
  Vec2 PreferredSize(float pixelsPerUnit) override;

 private:
  FontLibrary& fonts() const;
  TextLayout LayoutAt(float size, float pixelsPerUnit, Vec2 box, bool wrap, bool truncate, int& pixelSize) const;

  struct CacheKey {
    std::string text;
    Color color;
    int fontSize = 0;
    TextAnchor alignment{};
    float lineSpacing = 0;
    bool rich = false, wrap = false, truncate = false, bestFit = false;
    int minSize = 0, maxSize = 0;
    Vec2 box{0, 0};
    float pixelsPerUnit = 0;
    bool operator==(const CacheKey&) const = default;
  };
  CacheKey key_;
  bool cached_ = false;
  TextLayout layout_;
  float usedSize_ = 0;
  int pixelSize_ = 0;
};

}  // namespace eng::ui
