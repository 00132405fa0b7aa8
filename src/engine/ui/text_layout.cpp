// Line breaking and alignment of UI text.
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <string_view>

namespace eng::ui {
namespace {

constexpr float kFitSlackPixels = 0.5f;  // rounding that still counts as fitting

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool In(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

constexpr std::u32string_view kNoLineStart =
    U"，。、；：！？）」』】》〉〕］｝”’…—～・·ー々〜,.;:!?)]}%";
constexpr std::u32string_view kNoLineEnd = U"（「『【《〈〔［｛“‘([{$";

// The punctuation rules come first, so they win over both spaces and Chinese. A space is never
// broken before, which leaves it at the end of the line it follows: "a b" may break before b but
// not before the space.
bool CanBreakBefore(char32_t before, char32_t after) {
  if (IsNoLineStart(after) || IsNoLineEnd(before) || IsSpace(after)) return false;
  if (IsSpace(before)) return true;
  return IsCjk(before) || IsCjk(after);
}

}  // namespace

bool IsCjk(char32_t c) {
  constexpr char32_t kRadicalsBegin = 0x2E80, kUnifiedEnd = 0x9FFF;  // radicals, kana, ideographs
  constexpr char32_t kCompatBegin = 0xF900, kCompatEnd = 0xFAFF;
  constexpr char32_t kFullwidthBegin = 0xFF00, kFullwidthEnd = 0xFFEF;
  constexpr char32_t kHangulBegin = 0xAC00, kHangulEnd = 0xD7AF;
  constexpr char32_t kExtensionsBegin = 0x20000, kExtensionsEnd = 0x3FFFF;
  return (c >= kRadicalsBegin && c <= kUnifiedEnd) || (c >= kCompatBegin && c <= kCompatEnd) ||
         (c >= kFullwidthBegin && c <= kFullwidthEnd) || (c >= kHangulBegin && c <= kHangulEnd) ||
         (c >= kExtensionsBegin && c <= kExtensionsEnd);
}

bool IsNoLineStart(char32_t c) { return In(c, kNoLineStart); }
bool IsNoLineEnd(char32_t c) { return In(c, kNoLineEnd); }

TextLayout LayoutText(const std::vector<StyledChar>& chars, const TextSettings& s, const GlyphMetrics& metrics) {
  TextLayout out;
  const int n = static_cast<int>(chars.size());
  std::vector<float> prefix(n + 1, 0);
  // Running sums make the width of characters [a, b) a single subtraction, prefix[b] - prefix[a].
  // A line break adds zero, so indices still match the characters.
  for (int i = 0; i < n; ++i)
    prefix[i + 1] = prefix[i] + (chars[i].c == U'\n' ? 0 : metrics.Advance(chars[i].c, chars[i].bold));

  const bool wrap = s.wrap && s.boxWidth > 0;
  auto visibleWidth = [&](int begin, int end) {
    while (end > begin && (IsSpace(chars[end - 1].c) || chars[end - 1].c == U'\n')) --end;
    return prefix[end] - prefix[begin];
  };
  auto emit = [&](int begin, int end) { out.lines.push_back({begin, end, visibleWidth(begin, end)}); };

  int lineStart = 0, lastBreak = -1;
  for (int i = 0; i < n; ++i) {
    const char32_t c = chars[i].c;
    if (c == U'\n') {
      emit(lineStart, i);
      lineStart = i + 1;
      lastBreak = -1;
      continue;
    }
    if (i > lineStart && CanBreakBefore(chars[i - 1].c, c)) lastBreak = i;
    // A space never starts a wrap, so trailing spaces may run past the box edge. The first
    // character of a line is accepted whatever its width, so even a box narrower than one glyph
    // makes progress.
    if (!wrap || IsSpace(c) || i == lineStart || prefix[i + 1] - prefix[lineStart] <= s.boxWidth) continue;
    int at = lastBreak > lineStart ? lastBreak : i;
    if (at == i) {
      // A word longer than the line breaks anywhere, but still keeps closing punctuation off the
      // next line's start by taking characters before it along, when the line has them to give.
      int back = i;
      while (back > lineStart && (IsNoLineStart(chars[back].c) || IsNoLineEnd(chars[back - 1].c))) --back;
      // When the walk back reaches the line's start there is nothing to give, and the cut stays at
      // i. Either way at > lineStart, so wrapping never emits an empty line.
      if (back > lineStart) at = back;
    }
    emit(lineStart, at);
    lineStart = at;
    lastBreak = -1;
    // Characters from the cut up to i now belong to the new line but were passed already, so their
    // break points are searched again.
    for (int k = lineStart + 1; k <= i; ++k)
      if (CanBreakBefore(chars[k - 1].c, chars[k].c)) lastBreak = k;
  }
  // Runs for empty text and after a final line break too, so both end with an empty line that
  // counts in the height.
  emit(lineStart, n);

  const float lineStep = metrics.LineHeight() * s.lineSpacing;
  const float lineHeight = metrics.LineHeight();
  if (s.truncate && s.boxHeight > 0) {
    // The last line needs its full height, not a step. With line height 20 and spacing 1.5 the
    // step is 30: in a box of 80, lines end at 20, 50 and 80, so three are kept and a fourth,
    // ending at 110, is dropped.
    size_t keep = 0;
    while (keep < out.lines.size() && keep * lineStep + lineHeight <= s.boxHeight + kFitSlackPixels) ++keep;
    if (keep < out.lines.size()) {
      out.lines.resize(keep);
      out.truncated = true;
    }
  }
  for (auto& line : out.lines) out.width = std::max(out.width, line.width);
  out.height = out.lines.empty() ? 0 : (out.lines.size() - 1) * lineStep + lineHeight;

  // Relies on TextAnchor listing three columns per row, top row first: MiddleRight is 5, which
  // gives column 2 and row 1.
  const int column = static_cast<int>(s.alignment) % 3;
  const int row = static_cast<int>(s.alignment) / 3;
  const float boxW = s.boxWidth > 0 ? s.boxWidth : out.width;
  const float boxH = s.boxHeight > 0 ? s.boxHeight : out.height;
  // Text taller than its box gets a negative top here: middle rows spill equally above and below,
  // lower rows only above.
  const float top = row == 0 ? 0 : row == 1 ? (boxH - out.height) / 2 : boxH - out.height;
  for (size_t l = 0; l < out.lines.size(); ++l) {
    const TextLine& line = out.lines[l];
    float x = column == 0 ? 0 : column == 1 ? (boxW - line.width) / 2 : boxW - line.width;
    for (int i = line.begin; i < line.end; ++i) {
      if (chars[i].c == U'\n') continue;
      const float adv = prefix[i + 1] - prefix[i];
      out.glyphs.push_back({chars[i].c, chars[i].color, chars[i].bold, x, top + l * lineStep, adv, i, static_cast<int>(l)});
      x += adv;
    }
  }
  return out;
}

}  // namespace eng::ui
