// Wrapping mixed Chinese and English, rich text that survives broken tags, and the typewriter.
#include "engine/ui/font_library.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng::ui {
namespace {

/// Latin one unit wide, Chinese two, lines two high: break positions are easy to read.
class GridMetrics final : public GlyphMetrics {
 public:
  // The flag is ignored, so both styles measure alike. Full-width punctuation has to count as two
  // as well for the break positions expected below. Whole-number widths keep exact fits free of
  // rounding.
  float Advance(char32_t c, bool) const override { return IsCjk(c) ? 2.0f : 1.0f; }
  float LineHeight() const override { return 2; }
};

// Lays the text out and cuts the parsed characters by each line's half-open range [begin, end).
// Trailing spaces and newlines are trimmed, so the expected lines don't depend on which line keeps
// the character it broke at.
std::vector<std::string> Lines(const std::string& text, float width) {
  const auto chars = ParseRichText(text, Color::White());
  TextSettings s;
  s.boxWidth = width;
  const TextLayout layout = LayoutText(chars, s, GridMetrics());
  std::vector<std::string> out;
  for (const TextLine& line : layout.lines) {
    std::u32string u;
    for (int i = line.begin; i < line.end; ++i) u.push_back(chars[i].c);
    while (!u.empty() && (u.back() == U' ' || u.back() == U'\n')) u.pop_back();
    out.push_back(EncodeUtf8(u));
  }
  return out;
}

struct WrapCase {
  const char* text;
  float width;
  // Without trailing blanks; empty text still gives one empty line.
  std::vector<std::string> lines;
};

TEST(TextLayoutTest, WrapsLatinAtSpacesAndChineseAnywhereButBeforeClosingPunctuation) {
  // Widths can be added up by hand: in "Go to 北京站。" at 8, "Go to " takes 6 and 北 fills the line
  // exactly, which still fits. In "你好，世界" at 4, 你好 would fit, but the comma would then start a
  // line, so 好 moves down with it.
  const WrapCase cases[] = {
      {"hello world", 8, {"hello", "world"}},
      {"hello world", 11, {"hello world"}},
      {"你好世界", 4, {"你好", "世界"}},
      {"你好，世界", 4, {"你", "好，", "世界"}},      // "，" never starts a line
      {"他说：「走！」", 6, {"他说：", "「走！", "」"}},  // the last 」 has nowhere else to go
      {"Go to 北京站。", 8, {"Go to 北", "京站。"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},     // a word longer than the line breaks anyway
      {"abcd!", 4, {"abc", "d!"}},                    // ...but takes a letter along to the "!"
      {"a\nb", 10, {"a", "b"}},
      {"敌人来了Run!", 6, {"敌人来", "了Run!"}},
      {"", 4, {""}},
  };
  for (const WrapCase& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " at " << c.width;
}

TEST(TextLayoutTest, AlignsLinesInTheBoxAndTruncatesWhatDoesNotFit) {
  const auto chars = ParseRichText("ab cd ef", Color::White());
  TextSettings s;
  s.boxWidth = 6;
  s.boxHeight = 2;  // room for one line
  s.truncate = true;
  s.alignment = TextAnchor::UpperRight;
  // The whole text is 8 wide, so it wraps after "ab cd"; the second line would need a height of 4
  // and is dropped.
  const TextLayout layout = LayoutText(chars, s, GridMetrics());
  ASSERT_EQ(layout.lines.size(), 1u);
  EXPECT_TRUE(layout.truncated);
  EXPECT_FLOAT_EQ(layout.glyphs.front().x, 1);  // "ab cd" is 5 wide, right aligned in 6
  s.boxHeight = 4;
  s.alignment = TextAnchor::LowerCenter;
  s.truncate = false;
  // Two lines of height 2 fill the box exactly, so lower alignment adds no offset and the second
  // line's top is 2.
  const TextLayout all = LayoutText(chars, s, GridMetrics());
  ASSERT_EQ(all.lines.size(), 2u);  // "ab cd" / "ef"
  EXPECT_FLOAT_EQ(all.glyphs.back().top, 2);
  EXPECT_FLOAT_EQ(all.glyphs.back().x, 2 + 1);  // "ef" centred: (6 - 2) / 2, then 'f'
}

TEST(TextLayoutTest, RealFontKeepsEveryLineInsideTheWidth) {
  World world;
  FontLibrary& fonts = world.Service<FontLibrary>();
  // Everything after this measures real glyphs, so a missing font ends the test here and prints
  // the path tried.
  ASSERT_TRUE(fonts.loaded()) << FontLibrary::FontPath();
  EXPECT_TRUE(fonts.Has(U'你'));
  EXPECT_TRUE(fonts.Has(U'這'));  // traditional script too
  constexpr int kPixels = 20;
  constexpr float kWidth = 130;
  const auto chars = ParseRichText("敌人来了，快跑！Enemies are coming, run to the 北门。", Color::White());
  TextSettings s;
  s.boxWidth = kWidth;
  const TextLayout layout = LayoutText(chars, s, fonts.Metrics(kPixels));
  // Real advances depend on the font, so the loop checks rules that hold for any break positions;
  // this makes sure there are several wrapped lines to check.
  ASSERT_GT(layout.lines.size(), 2u);
  for (const TextLine& line : layout.lines) {
    EXPECT_LE(line.width, kWidth);
    EXPECT_FALSE(IsNoLineStart(chars[line.begin].c)) << static_cast<int>(chars[line.begin].c);
  }
  EXPECT_GT(fonts.Metrics(kPixels).Advance(U'你', false), fonts.Metrics(kPixels).Advance(U'i', false));
}

struct Styled {
  std::string text;
  std::vector<Color> colors;
  std::vector<bool> bold;
};

// Flattens the parsed characters into parallel lists. The colour and bold entries count
// characters, not bytes of the UTF-8 text: "红字" has two entries but six bytes.
Styled Read(const std::string& markup) {
  Styled out;
  std::u32string u;
  for (const StyledChar& c : ParseRichText(markup, Color::White())) {
    u.push_back(c.c);
    out.colors.push_back(c.color);
    out.bold.push_back(c.bold);
  }
  out.text = EncodeUtf8(u);
  return out;
}

TEST(RichTextTest, ReadsColourAndBoldAndSurvivesBrokenTags) {
  const Color red{1, 0, 0}, green{0, 1, 0}, white = Color::White();
  struct Case {
    const char* markup;
    const char* shown;
  };
  const Case cases[] = {
      {"<color=red>红</color>字", "红字"},
      {"<color=#00ff00>go", "go"},                        // unclosed: runs to the end
      {"<color=nonsense>x</color>", "<color=nonsense>x"},  // unknown colour shows as written
      {"<color=red", "<color=red"},                        // no '>'
      {"a < b > c", "a < b > c"},
      {"</b>x</color>", "x"},                              // stray closing tags are dropped
      {"<b><color=red>x</b>y</color>z", "xyz"},
      {"<COLOR=\"#FF0000\">q</COLOR>", "q"},
      {"<color=#12>x", "<color=#12>x"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.markup).text, c.shown) << c.markup;

  EXPECT_EQ(Read("<color=red>红</color>字").colors, (std::vector<Color>{red, white}));
  EXPECT_EQ(Read("<color=#00ff00>go").colors, (std::vector<Color>{green, green}));
  const Styled nested = Read("<b><color=red>x</b>y</color>z");
  // Closing bold inside the colour ends bold alone: x is red and bold, y still red but plain, z
  // back to the white base.
  EXPECT_EQ(nested.colors, (std::vector<Color>{red, red, white}));
  EXPECT_EQ(nested.bold, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Read("\xff\xfe").text, "\xEF\xBF\xBD\xEF\xBF\xBD");  // bad bytes: replacement marks
  // All 3 + 1 + 4 characters of the markup are counted, tags included.
  EXPECT_EQ(ParseRichText("<b>x</b>", white, false).size(), 8u);   // rich text off: all literal
}

TEST(RichTextTest, TypewriterRevealsWithWholeColourSpans) {
  const std::string markup = "按<color=#ff0000><b>开火</b></color>键，<color=yellow>快";
  // Tags don't count: 按, 开, 火, 键, the comma and 快 make six.
  EXPECT_EQ(VisibleLength(markup), 6);
  EXPECT_EQ(RevealRichText(markup, 0), "");
  EXPECT_EQ(RevealRichText(markup, 1), "按");
  // The cut falls inside two open tags, so both are closed again, innermost first; otherwise the
  // shortened string would depend on how unclosed tags are read.
  EXPECT_EQ(RevealRichText(markup, 2), "按<color=#ff0000><b>开</b></color>");
  EXPECT_EQ(RevealRichText(markup, 3), "按<color=#ff0000><b>开火</b></color>");
  const auto full = ParseRichText(markup, Color::White());
  // Runs one past the length, where the result must stay at six characters. Each prefix has to
  // match the full text in colour and bold, so no character changes its look while the rest is
  // typed.
  for (int n = 0; n <= 7; ++n) {
    const auto part = ParseRichText(RevealRichText(markup, n), Color::White());
    ASSERT_EQ(static_cast<int>(part.size()), std::min(n, 6)) << n;
    for (size_t i = 0; i < part.size(); ++i) {
      EXPECT_EQ(part[i].c, full[i].c);
      EXPECT_EQ(part[i].color, full[i].color) << "char " << i << " of " << n;
      EXPECT_EQ(part[i].bold, full[i].bold);
    }
  }

  Typewriter t;
  constexpr float kRate = 10;  // characters a second
  t.Start(markup, kRate);
  // 0.25 s at 10 a second is 2.5 characters; the half-finished one is not shown yet.
  EXPECT_EQ(t.Advance(0.25f), RevealRichText(markup, 2));
  t.Advance(1);
  EXPECT_TRUE(t.finished());
  // 1.25 s covers 12 characters, more than the six there are. Once finished, the text is the
  // markup as given, its yellow tag still unclosed.
  EXPECT_EQ(t.current(), markup);
}

}  // namespace
}  // namespace eng::ui
