// Laying out a styled text in lines: Latin wraps at spaces, Chinese between any two characters,
// and no line begins with closing punctuation (，。！？）」…) or ends with an opening one.
// Distances are in pixels, y down from the top of the box.
#pragma once

#include "engine/ui/rich_text.h"

#include <vector>

namespace eng::ui {

/// Sizes of one font at one pixel size.
class GlyphMetrics {
 public:
  virtual ~GlyphMetrics() = default;
  virtual float Advance(char32_t c, bool bold) const = 0;
  /// Baseline to baseline at line spacing 1.
  virtual float LineHeight() const = 0;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextSettings {
  float boxWidth = 0;   ///< 0: no box (no wrapping, aligned within the text's own width).
  float boxHeight = 0;  ///< 0: no box.
  bool wrap = true;
  bool truncate = false;  ///< Drop the lines that do not fit the box's height.
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
};

struct PlacedGlyph {
  char32_t c = 0;
  Color color;
  bool bold = false;
  float x = 0, top = 0;  ///< Top left of the glyph's cell.
  float advance = 0;
  int source = 0;  ///< Index in the styled characters.
  int line = 0;
};

struct TextLine {
  int begin = 0, end = 0;  ///< Styled characters [begin, end), trailing spaces included.
  float width = 0;         ///< Without trailing spaces.
};

struct TextLayout {
  std::vector<TextLine> lines;
  std::vector<PlacedGlyph> glyphs;  ///< Every character but line breaks, of the kept lines.
  float width = 0;                  ///< Widest line.
  float height = 0;                 ///< Of the kept lines.
  bool truncated = false;
};

bool IsCjk(char32_t c);
/// Closing punctuation that no line may start with.
bool IsNoLineStart(char32_t c);
/// Opening punctuation that no line may end with.
bool IsNoLineEnd(char32_t c);

TextLayout LayoutText(const std::vector<StyledChar>& chars, const TextSettings& settings, const GlyphMetrics& metrics);

}  // namespace eng::ui
